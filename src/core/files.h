// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/text.h"
#include "message/message.h"

class QSettings;
class QVariant;

namespace qm {

// Files are read with readOutsideFile (outside_file.h): whatever the user names may be anything.

// Replaces the file atomically: either the new bytes are all there or the old file is untouched.
// An empty path, a folder and a symbolic link fail. On failure, reason (if given) says why.
bool writeFile(const Text &path, const Bytes &bytes, Message *reason = nullptr);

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
