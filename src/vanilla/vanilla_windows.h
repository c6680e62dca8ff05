// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/form.h"

namespace qm {

// Removes crafting-table recipes and adds shaped ones; the output box is committed to the payload.
const FormTemplate &craftingWindow();
// Removes and adds furnace recipes and fuels; the output box is committed to the payload.
const FormTemplate &furnaceWindow();
// The crafting table's other forms: shapeless and mirrored recipes, removal by recipe name; committed alike.
const FormTemplate &craftingMoreWindow();

} // namespace qm
