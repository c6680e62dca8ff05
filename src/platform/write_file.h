// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "message/message.h"

#include <QByteArray>
#include <QString>

namespace qm {

// The one writer of the program: every file it writes (an export, the ID list, the stored ID table, the pictures'
// index) goes through it.
// Replaces the file atomically: either the new bytes are all there or the old file is untouched.
// An empty path, a folder and a symbolic link fail. On failure, reason (if given) says why.
bool writeFile(const QString &path, const QByteArray &bytes, Message *reason = nullptr);

} // namespace qm
