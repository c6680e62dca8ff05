// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/platform.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QString>

#include <QFile>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <cstdio>
#include <cstring>

namespace qm::platform {

void attachParentConsole() {}

bool writeText(Stream stream, const QByteArray &utf8)
{
    FILE *file = stream == Stream::Output ? stdout : stderr;
    errno = 0;
    const size_t written = std::fwrite(utf8.constData(), 1, size_t(utf8.size()), file);
    return std::fflush(file) == 0 && written == size_t(utf8.size()) && !std::ferror(file);
}

std::optional<QByteArray> toGbk(QStringView text)
{
    QStringEncoder encoder("GBK", QStringConverter::Flag::Stateless);
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
}

QString fromGbk(QByteArrayView bytes, bool *valid)
{
    QStringDecoder decoder("GBK", QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (valid)
        *valid = !decoder.hasError();
    return text;
}

void clearSystemError()
{
    errno = 0;
}

SystemError lastSystemError()
{
    switch (errno) {
    case 0:
        return SystemError::None;
    case ENOENT:
        return SystemError::Missing;
    case ENOTDIR:
        return SystemError::NotFolder;
    case ELOOP:
        return SystemError::LinkLoop;
    case EACCES:
    case EPERM:
        return SystemError::NoPermission;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return SystemError::DiskFull;
    case EFBIG:
        return SystemError::TooLarge;
    case ENAMETOOLONG:
        return SystemError::NameTooLong;
    case EROFS:
        return SystemError::ReadOnly;
    case EISDIR:
        return SystemError::IsFolder;
    default:
        return SystemError::Other;
    }
}

QList<UndecodableEntry> undecodableEntries(const QString &folder)
{
    QList<UndecodableEntry> entries;
    DIR *dir = opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return entries;
    while (const dirent *entry = readdir(dir)) {
        const QByteArrayView name(entry->d_name);
        QStringDecoder decoder(QStringConverter::Utf8);
        const QString text = decoder.decode(name);
        if (!decoder.hasError())
            continue;
        struct stat status{};
        const bool folderEntry = fstatat(dirfd(dir), entry->d_name, &status, 0) == 0 && S_ISDIR(status.st_mode);
        entries.append({text, folderEntry});
    }
    closedir(dir);
    return entries;
}

QString systemErrorText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace qm::platform
