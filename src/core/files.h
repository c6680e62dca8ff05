// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/text.h"
#include "message/message.h"
#include "platform/write_file.h"

class QSettings;
class QVariant;

namespace qm {

// Files are read with readOutsideFile (outside_file.h): whatever the user names may be anything.

// Files are written with writeFile (platform/write_file.h), the one writer.

// Saves one setting at once into the file of these settings (on Windows: their registry key); an invalid value
// (QVariant()) removes it. Every QSettings of that file in the program has it at once, saved or not, so a choice holds for
// the run even when it cannot be remembered. Nothing when it is saved; otherwise the message that says so, with
// the settings file and the reason.
Message saveSetting(const QSettings &settings, const QString &key, const QVariant &value);

// The folder of the program's executable, in the platform's notation.
Text runDirectory();
// The process's current directory, in the platform's notation; empty if it cannot be had.
Text currentDirectory();
bool setCurrentDirectory(const Text &path);

// Joins a folder and a name with the platform's separator.
Text joinPath(const Text &folder, const Text &name);

} // namespace qm
