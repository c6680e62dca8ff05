// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "message/message.h"

#include <QString>

class QFileDevice;

namespace qm {

// Why the last operation on file failed: the common reasons (a missing file or folder, no permission, a full
// disk, a file too large, a name too long, a read-only disk, a folder in the file's place) as the program words
// them, the system's own text for the rest. platform::clearSystemError() is called right before the operation.
Message fileErrorReason(const QFileDevice &file);

// The same for a failure whose only trace is the system's error code; fallback when that names none of the
// common reasons.
Message systemErrorReason(const Message &fallback);

// The path as messages show it: absolute (a relative path is taken from the current folder, as a file
// operation takes it), in the platform's notation.
QString shownPath(const QString &path);

} // namespace qm
