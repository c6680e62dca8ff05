// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/text.h"
#include "message/message.h"
#include "platform/write_file.h"

namespace qm {

// Files are read with readOutsideFile (outside_file.h): whatever the user names may be anything.

// Files are written with writeFile (platform/write_file.h), the one writer.

// The folder of the program's executable, in the platform's notation.
Text runDirectory();
// The process's current directory, in the platform's notation; empty if it cannot be had.
Text currentDirectory();
bool setCurrentDirectory(const Text &path);

// Joins a folder and a name with the platform's separator.
Text joinPath(const Text &folder, const Text &name);

} // namespace qm
