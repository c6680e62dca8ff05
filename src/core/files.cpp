// SPDX-License-Identifier: GPL-3.0-or-later
#include "files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace qm {

Bytes readFile(const Text &path)
{
    if (path.isEmpty())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool writeFile(const Text &path, const Bytes &bytes, Text *reason)
{
    auto fail = [reason](const Text &why) {
        if (reason)
            *reason = why;
        return false;
    };
    if (path.isEmpty())
        return fail(u"文件名为空"_s);
    if (QFileInfo(path).isDir())
        return fail(u"这是一个文件夹，不是文件"_s);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const Text why = file.errorString();
        file.cancelWriting();
        return fail(why);
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

Text runDirectory()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

Text currentDirectory()
{
    const QString path = QDir::currentPath();
    return path.isEmpty() ? Text() : QDir::toNativeSeparators(path);
}

bool setCurrentDirectory(const Text &path)
{
    return QDir::setCurrent(path);
}

Text joinPath(const Text &folder, const Text &name)
{
    const Text nativeFolder = QDir::toNativeSeparators(folder);
    if (nativeFolder.isEmpty() || nativeFolder.endsWith(QDir::separator()))
        return nativeFolder + name;
    return nativeFolder + QDir::separator() + name;
}

} // namespace qm
