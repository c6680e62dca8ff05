// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_errors.h"

#include "platform/platform.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace qm {

namespace {

QString chinese(platform::SystemError error)
{
    using platform::SystemError;
    switch (error) {
    case SystemError::Missing:
        return u"文件或文件夹不存在"_s;
    case SystemError::NoPermission:
        return u"没有权限"_s;
    case SystemError::DiskFull:
        return u"磁盘空间已满"_s;
    case SystemError::TooLarge:
        return u"文件太大"_s;
    case SystemError::NameTooLong:
        return u"文件名或路径太长"_s;
    case SystemError::ReadOnly:
        return u"磁盘是只读的"_s;
    case SystemError::IsFolder:
        return u"这是一个文件夹，不是文件"_s;
    case SystemError::None:
    case SystemError::Other:
        break;
    }
    return {};
}

} // namespace

QString systemErrorReason(const QString &fallback)
{
    const QString reason = chinese(platform::lastSystemError());
    return reason.isEmpty() ? fallback : reason;
}

QString fileErrorReason(const QFileDevice &file)
{
    // Qt says "permission denied" of its own accord when it refuses before the system is asked.
    if (file.error() == QFileDevice::PermissionsError)
        return chinese(platform::SystemError::NoPermission);
    // So does a save over an existing file it may not write (on Windows: one with the read-only attribute).
    if (file.error() == QFileDevice::WriteError && platform::lastSystemError() == platform::SystemError::None) {
        const QFileInfo existing(file.fileName());
        if (existing.exists() && !existing.isWritable())
            return chinese(platform::SystemError::NoPermission);
    }
    const QString own = file.errorString();
    return systemErrorReason(own.isEmpty() ? u"未知错误"_s : own);
}

QString shownPath(const QString &path)
{
    return path.isEmpty() ? path : QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

} // namespace qm
