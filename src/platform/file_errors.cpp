// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_errors.h"

#include "platform/platform.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace qm {

namespace {

Message reason(platform::SystemError error)
{
    using platform::SystemError;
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
    case SystemError::ReadOnly:
        return Msg::ReadOnlyDisk;
    case SystemError::IsFolder:
        return Msg::IsFolder;
    case SystemError::NotFolder:
        return Msg::PathNotFolder;
    case SystemError::LinkLoop:
        return Msg::LinkLoop;
    case SystemError::None:
    case SystemError::Other:
        break;
    }
    return {};
}

} // namespace

Message systemErrorReason(const Message &fallback)
{
    const Message said = reason(platform::lastSystemError());
    return said.isEmpty() ? fallback : said;
}

Message fileErrorReason(const QFileDevice &file)
{
    // Qt says "permission denied" of its own accord when it refuses before the system is asked.
    if (file.error() == QFileDevice::PermissionsError)
        return Msg::NoPermission;
    // So does a save over an existing file it may not write (on Windows: one with the read-only attribute).
    if (file.error() == QFileDevice::WriteError && platform::lastSystemError() == platform::SystemError::None) {
        const QFileInfo existing(file.fileName());
        if (existing.exists() && !existing.isWritable())
            return Msg::NoPermission;
    }
    const QString own = file.errorString();
    return systemErrorReason(own.isEmpty() ? Message(Msg::UnknownError) : Message::verbatim(own));
}

QString shownPath(const QString &path)
{
    return path.isEmpty() ? path : QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

} // namespace qm
