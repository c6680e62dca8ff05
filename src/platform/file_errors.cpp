// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_errors.h"

#include "platform/platform.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace qm {

namespace {

using platform::SystemError;

Message reason(SystemError error)
{
    switch (error) {
    case SystemError::Missing:
        return Msg::Missing;
    case SystemError::NoPermission:
        return Msg::NoPermission;
    case SystemError::DiskFull:
        return Msg::DiskFull;
    case SystemError::TooLarge:
        return Msg::TooLarge;
    case SystemError::NameTooLong:
        return Msg::NameTooLong;
    case SystemError::ReadOnlyDisk:
        return Msg::ReadOnlyDisk;
    case SystemError::IsFolder:
        return Msg::IsFolder;
    case SystemError::InUse:
        return Msg::FileInUse;
    case SystemError::ReadOnlyFile:
        return Msg::ReadOnlyFile;
    case SystemError::None:
    case SystemError::Other:
        break;
    }
    return {};
}

// What the system said of an operation on path. A name too long may come back as a missing folder (Wine says
// so); the name's length tells.
SystemError said(const QString &path)
{
    const SystemError error = platform::lastSystemError();
    if (error == SystemError::Missing && !path.isEmpty() && platform::nameTooLong(path))
        return SystemError::NameTooLong;
    return error;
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
    const Message worded = reason(said(path));
    return worded.isEmpty() ? fallback : worded;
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
    const SystemError error = said(file.fileName());
    // A refusal without a reason of its own may be the file's: its read-only attribute, or another program
    // holding it (which the system calls a sharing violation, or no permission to replace it).
    if (error == SystemError::None || error == SystemError::Other || error == SystemError::NoPermission
        || file.error() == QFileDevice::PermissionsError) {
        const Message obstacle = reason(platform::obstacleToReplacing(file.fileName()));
        if (!obstacle.isEmpty())
            return obstacle;
    }
    if (file.error() == QFileDevice::PermissionsError)
        return Msg::NoPermission;
    // Qt refuses to save over an existing file it may not write without asking the system.
    if (file.error() == QFileDevice::WriteError && error == SystemError::None) {
        const QFileInfo existing(file.fileName());
        if (existing.exists() && !existing.isWritable())
            return Msg::NoPermission;
    }
    const Message worded = reason(error);
    return worded.isEmpty() ? qtWords(file) : worded;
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
