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

// What stands in the way of replacing the existing file at path when the system named no reason the program
// words, or no permission (which is what it says of a file another program holds): the file's read-only
// attribute or that program; Msg::None when nothing does. Looking at the file leaves error codes of its own.
Msg obstacle(Msg reason, const QString &path, bool refusedByQt)
{
    if (worded(reason) && reason != Msg::NoPermission && !refusedByQt)
        return Msg::None;
    return platform::obstacleToReplacing(path);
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
    const Msg reason = said(file.fileName());
    if (const Msg inTheWay = obstacle(reason, file.fileName(), file.error() == QFileDevice::PermissionsError);
        inTheWay != Msg::None)
        return inTheWay;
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

Message saveErrorReason(const QString &path, const Message &fallback)
{
    const Msg reason = said(path);
    if (const Msg inTheWay = obstacle(reason, path, false); inTheWay != Msg::None)
        return inTheWay;
    return worded(reason) ? Message(reason) : fallback;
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
