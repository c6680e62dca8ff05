// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "form.h"

namespace qm {

// The start-up window: one button per window of the program, nothing else.
const FormTemplate &mainWindow();
const FormTemplate &aboutWindow();

} // namespace qm
