// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/form.h"

namespace qm {

namespace methods {
struct FormRef;
}

// Each mod window writes to its own output box and hands the whole box to the export.
const FormTemplate &modularMachineryWindow();
const FormTemplate &gameStageWindow();
const FormTemplate &gameStage2Window();
const FormTemplate &exNihiloWindow();
const FormTemplate &ae2Window();
const FormTemplate &inWorldCraftingWindow();
// JEI: removing and hiding items, adding items, hiding categories, item descriptions.
const FormTemplate &jeiWindow();
// Builds fusion recipe records of the JSON document, from parts kept in the run's buffers.
const FormTemplate &fusionWindow();
// Any method of the catalog: searched by its labels and names, the pack's mods first; the chosen one opens as a
// form built from its types.
const FormTemplate &methodWindow();
// The form of one method of the catalog (one overload, or a builder), built at run time.
FormTemplate methodForm(const methods::FormRef &form);

} // namespace qm
