// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "message/message.h"
#include "platform/progress.h"

#include <QByteArray>
#include <QString>

namespace qm {

// Files the user points the program at (an ID table source, the bulk-import list, a script to check, a
// pack's files) are outside input: they may be anything the file system can name.
inline constexpr qint64 largestOutsideFile = qint64(1024) * 1024 * 1024;

struct OutsideFile
{
    QByteArray bytes;
    Message error;         // empty when the file was read; otherwise why not
    bool tooLarge = false; // refused for its size alone
    bool ok() const { return error.isEmpty(); }
};

// Reads the whole file, refusing before it is opened anything that is not a regular file (a folder, a
// pipe, a device: they could block or never end) and anything larger than maxSize. Nothing larger than
// maxSize is ever held in memory, not even when the file grows while it is read.
// With a progress, the reading says how far it has come and stops when it is cancelled (nothing is read then).
OutsideFile readOutsideFile(const QString &path, qint64 maxSize = largestOutsideFile, Progress *progress = nullptr);

// "1 GB", "16 MB", "300 字节": a size limit as the messages name it.
Message sizeText(qint64 bytes);

} // namespace qm
