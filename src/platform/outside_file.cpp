// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/outside_file.h"

#include "platform/file_errors.h"
#include "platform/platform.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qm {

namespace {

OutsideFile refused(const Message &why, bool tooLarge = false)
{
    return {{}, why, tooLarge};
}

OutsideFile tooLarge(qint64 maxSize)
{
    return refused(Message(Msg::FileTooLargeOver, {sizeText(maxSize)}), true);
}

} // namespace

Message sizeText(qint64 bytes)
{
    constexpr qint64 mb = 1024 * 1024;
    if (bytes >= 1024 * mb && bytes % (1024 * mb) == 0)
        return Message::verbatim(u"%1 GB"_s.arg(bytes / (1024 * mb)));
    if (bytes >= mb && bytes % mb == 0)
        return Message::verbatim(u"%1 MB"_s.arg(bytes / mb));
    return Message(Msg::SizeBytes, {bytes});
}

OutsideFile readOutsideFile(const QString &path, qint64 maxSize, Progress *progress)
{
    if (path.isEmpty())
        return refused(Msg::EmptyFileName);
    // On Windows such a name is a device, which a read could wait on for ever.
    if (const Message reserved = reservedNameReason(path); !reserved.isEmpty())
        return refused(reserved);
    platform::clearSystemError();
    const QFileInfo info(path);
    if (!info.exists()) {
        // The look at the file failed: the system's code says whether it is missing or out of reach.
        return refused(systemErrorReason(Msg::FileMissing, path));
    }
    if (!info.isFile())
        return refused(Msg::NotRegularFile);
    if (info.size() > maxSize)
        return tooLarge(maxSize);
    QFile file(path);
    platform::clearSystemError();
    if (!file.open(QIODevice::ReadOnly))
        return refused(fileErrorReason(file));
    // Something else may have taken the file's place since it was looked at.
    if (file.isSequential())
        return refused(Msg::NotRegularFile);
    // The file may grow while it is read: it is read up to one byte past the limit, in steps, so that the
    // memory held follows what is there and not the limit.
    QByteArray bytes;
    qint64 want = std::min(info.size(), maxSize) + 1;
    for (;;) {
        platform::clearSystemError();
        const QByteArray part = file.read(std::min<qint64>(want, maxSize + 1 - bytes.size()));
        if (file.error() != QFileDevice::NoError)
            return refused(fileErrorReason(file));
        bytes += part;
        if (bytes.size() > maxSize)
            return tooLarge(maxSize);
        if (part.isEmpty())
            break;
        if (progress) {
            if (progress->cancelled())
                return refused(Msg::Cancelled);
            progress->setPart(bytes.size(), info.size());
        }
        want = 1024 * 1024;
    }
    return {std::move(bytes), {}};
}

} // namespace qm
