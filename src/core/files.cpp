// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files.h"

#include "platform/file_errors.h"
#include "platform/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace qm {

Message saveSetting(const QSettings &settings, const QString &key, const QVariant &value)
{
    // A QSettings of its own: the status of one says the first error it ever met, and this save's is wanted.
    QSettings file(settings.fileName(), settings.format());
    if (!value.isValid())
        file.remove(key);
    else
        file.setValue(key, value);
    platform::clearSystemError();
    file.sync();
    // An absolute path (or on Windows a registry key, given as Windows writes it).
    const QString where = QDir::toNativeSeparators(file.fileName());
    switch (file.status()) {
    case QSettings::NoError:
        return {};
    case QSettings::AccessError:
        // Qt refuses a folder in the file's place before the system is asked.
        return Message(Msg::SettingsNotSaved,
                       {where, QFileInfo(file.fileName()).isDir()
                                   ? Message(Msg::IsFolder)
                                   : saveErrorReason(file.fileName(), Msg::NoPermission)});
    case QSettings::FormatError:
        // Qt keeps what it could read of the file and writes it back with the setting, unless that fails too:
        // which of the two, it does not tell.
        break;
    }
    return Message(Msg::SettingsNotSaved, {where, Message(Msg::SettingsFileDamaged)});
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
