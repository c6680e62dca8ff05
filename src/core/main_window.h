// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/form.h"

namespace qm {

// The start-up window: one button per window of the program, nothing else.
const FormTemplate &mainWindow();
const FormTemplate &aboutWindow();
// The menu of the windows that have no button of their own in the main window.
const FormTemplate &moreRecipesWindow();

} // namespace qm
