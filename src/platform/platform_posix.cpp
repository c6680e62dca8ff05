// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/platform.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

#include <cerrno>
#include <climits>
#include <cstdio>

namespace qm::platform {

void attachParentConsole() {}

void writeText(Stream stream, const QByteArray &utf8)
{
    std::fwrite(utf8.constData(), 1, size_t(utf8.size()), stream == Stream::Output ? stdout : stderr);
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
    case ENOTDIR:
        return Msg::Missing;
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
