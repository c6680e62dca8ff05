// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/form.h"

namespace qm {

// Every window of the program, by name.
const WindowCatalog &windowCatalog();
// The same windows in a stable order: the main window first.
QList<const FormTemplate *> allWindows();
// The forms the method window builds at run time: one for each form of the method catalog, in its order.
const QList<FormTemplate> &methodForms();
// Forms opened from statements of a script, of each kind: a call with a parameter given as written, a builder kept
// in a variable; every control such a form has.
const QList<FormTemplate> &statementForms();

} // namespace qm
