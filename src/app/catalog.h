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

} // namespace qm
