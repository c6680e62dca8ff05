// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/form.h"

namespace qm {

namespace methods {
struct FormRef;
}
namespace statements {
struct Filling;
struct Edit;
} // namespace statements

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
// The same form opened from a statement of a script (shown as the window names its file): its boxes hold what the
// statement gives, each parameter the boxes cannot hold in a box of its own as written; it writes its statement
// over the old one in the file ("替换原语句"), puts the old one back ("撤销"), or adds it as a new one ("作为新语句").
FormTemplate methodForm(const statements::Filling &filling, const statements::Edit &edit, const QString &shown);
// The statements of the pack's scripts that call a method of the catalog: listed, searched, opened in their form.
const FormTemplate &statementsWindow();

} // namespace qm
