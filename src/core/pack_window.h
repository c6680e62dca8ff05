// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/form.h"

namespace qm {

// The pack folder: choose it, see what it holds, check all its scripts.
const FormTemplate &packWindow();
// The check of a whole pack, with what the game reported at its last start.
const FormTemplate &packCheckWindow();

// What the pack button calls the folder: its last part ("整合包" for D:\Games\整合包), a drive root's letter
// ("D:"), "/" for the root of the file system.
Text folderName(const Text &folder);
// The main window's pack button: its caption names the chosen folder on a second line, its tooltip the path.
void showChosenPack(FormInstance &main, QStringView button);
// The main window's pack button: opens the pack window, then shows the choice made there.
Handler openPackWindow(const char *button);

} // namespace qm
