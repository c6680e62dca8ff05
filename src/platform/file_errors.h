// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "message/message.h"

#include <QString>

class QFileDevice;

namespace qm {

// Why the last read of file failed: the common reasons (a missing file or folder, no permission, another
// program using the file, a full disk, a file too large, a name too long, a read-only disk, a folder in the
// file's place) as the program words them, the system's own text for the rest. platform::clearSystemError() is
// called right before the operation.
Message fileErrorReason(const QFileDevice &file);

// The same for a failed write of file (a QSaveFile: its name is the file it replaces), which also names the
// existing file's read-only attribute and another program that holds it.
Message writeErrorReason(const QFileDevice &file);

// The same for a failed save over path whose only trace is the system's error code (a settings file): it names
// the existing file's read-only attribute and another program that holds it too; fallback for the rest.
Message saveErrorReason(const QString &path, const Message &fallback);

// The same for a failure whose only trace is the system's error code; fallback when that names none of the
// common reasons. With the path, a name too long is told from a missing folder.
Message systemErrorReason(const Message &fallback, const QString &path = {});

// Why no file can have this path on this system (a name Windows reserves for a device); empty when one can. It
// is said before anything is tried: on Windows such a name opens the device instead.
Message reservedNameReason(const QString &path);

// The path as messages show it: absolute (a relative path is taken from the current folder, as a file
// operation takes it), in the platform's notation.
QString shownPath(const QString &path);

} // namespace qm
