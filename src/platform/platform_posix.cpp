// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/platform.h"

#include <QFile>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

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

Msg lastSystemError()
{
    switch (errno) {
    case 0:
        return Msg::None;
    case ENOENT:
        return Msg::Missing;
    case ENOTDIR:
        return Msg::PathNotFolder;
    case ELOOP:
        return Msg::LinkLoop;
    case EACCES:
    case EPERM:
        return Msg::NoPermission;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return Msg::DiskFull;
    case EFBIG:
        return Msg::TooLarge;
    case ENAMETOOLONG:
        return Msg::NameTooLong;
    case EROFS:
        return Msg::ReadOnlyDisk;
    case EISDIR:
        return Msg::IsFolder;
    case ETXTBSY:
        return Msg::FileInUse;
    default:
        return Msg::UnknownError;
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
        if (name.isValidUtf8())
            continue;
        QStringDecoder decoder(QStringConverter::Utf8);
        const QString text = decoder.decode(name);
        if (!decoder.hasError())
            continue;
        struct stat status
        {
        };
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

// A file's permissions are the system's answer already (no permission); nothing else holds a file here.
Msg obstacleToReplacing(const QString &)
{
    return Msg::None;
}

// Names are counted in bytes.
bool nameTooLong(const QString &path)
{
    for (const QString &part : path.split(u'/')) {
        if (part.toUtf8().size() > NAME_MAX)
            return true;
    }
    return path.toUtf8().size() >= PATH_MAX;
}

QString reservedName(const QString &)
{
    return {};
}

} // namespace qm::platform
