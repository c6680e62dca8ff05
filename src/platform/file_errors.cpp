// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_errors.h"

#include "platform/platform.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace qm {

namespace {

// What the system said of an operation on path. A name too long may come back as a missing folder (Wine says
// so); the name's length tells.
Msg said(const QString &path)
{
    const Msg error = platform::lastSystemError();
    if (error == Msg::Missing && !path.isEmpty() && platform::nameTooLong(path))
        return Msg::NameTooLong;
    return error;
}

// Whether the program words this reason itself.
bool worded(Msg reason)
{
    return reason != Msg::None && reason != Msg::UnknownError;
}

// Qt's own words when the system said nothing the program words itself.
Message qtWords(const QFileDevice &file)
{
    const QString own = file.errorString();
    return own.isEmpty() ? Message(Msg::UnknownError) : Message::verbatim(own);
}

} // namespace

Message systemErrorReason(const Message &fallback, const QString &path)
{
    const Msg reason = said(path);
    return worded(reason) ? Message(reason) : fallback;
}

Message fileErrorReason(const QFileDevice &file)
{
    // Qt says "permission denied" of its own accord when it refuses before the system is asked.
    if (file.error() == QFileDevice::PermissionsError)
        return Msg::NoPermission;
    return systemErrorReason(qtWords(file), file.fileName());
}

Message writeErrorReason(const QFileDevice &file)
{
    // Read before the file is looked at below, which leaves codes of its own.
    const Msg reason = said(file.fileName());
    // A refusal without a reason of its own may be the file's: its read-only attribute, or another program
    // holding it (which the system calls a sharing violation, or no permission to replace it).
    if (!worded(reason) || reason == Msg::NoPermission || file.error() == QFileDevice::PermissionsError) {
        const Msg obstacle = platform::obstacleToReplacing(file.fileName());
        if (obstacle != Msg::None)
            return obstacle;
    }
    if (file.error() == QFileDevice::PermissionsError)
        return Msg::NoPermission;
    // Qt refuses to save over an existing file it may not write without asking the system.
    if (file.error() == QFileDevice::WriteError && reason == Msg::None) {
        const QFileInfo existing(file.fileName());
        if (existing.exists() && !existing.isWritable())
            return Msg::NoPermission;
    }
    return worded(reason) ? Message(reason) : qtWords(file);
}

Message reservedNameReason(const QString &path)
{
    const QString reserved = platform::reservedName(path);
    return reserved.isEmpty() ? Message() : Message(Msg::ReservedName, {reserved});
}

QString shownPath(const QString &path)
{
    return path.isEmpty() ? path : QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

} // namespace qm
