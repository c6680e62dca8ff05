// SPDX-License-Identifier: GPL-3.0-or-later
#include "outside_file.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace qm {

OutsideFile readOutsideFile(const QString &path, qint64 maxSize)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {{}, u"文件不存在"_s};
    if (!info.isFile())
        return {{}, u"这不是一个普通文件"_s};
    if (info.size() > maxSize)
        return {{}, u"文件太大（超过 %1 MB）"_s.arg(maxSize / (1024 * 1024))};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString()};
    // The size is read again: the file may have grown since it was looked at.
    QByteArray bytes = file.read(maxSize + 1);
    if (file.error() != QFileDevice::NoError)
        return {{}, file.errorString()};
    if (bytes.size() > maxSize)
        return {{}, u"文件太大（超过 %1 MB）"_s.arg(maxSize / (1024 * 1024))};
    return {std::move(bytes), {}};
}

} // namespace qm
