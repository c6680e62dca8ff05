// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "form.h"

namespace qm {

// Removes and adds furnace recipes and declares fuels; the output box is committed to the payload.
const FormTemplate &furnaceWindow();

} // namespace qm
