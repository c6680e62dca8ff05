// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/form.h"

namespace qm {

const FormTemplate &exportWindow();

// The file the export writes: the chosen file's folder (if any) and the typed name, with the
// extension added unless the name already ends with it. An absolute name stands alone.
Text composeExportPath(const Text &chosenFile, const Text &name, const Text &extension);

} // namespace qm
