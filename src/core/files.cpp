// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files.h"

#include <QCoreApplication>
#include <QDir>

using namespace Qt::StringLiterals;

namespace qm {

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
