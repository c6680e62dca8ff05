// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files.h"

#include "platform/file_errors.h"
#include "platform/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace qm {

bool writeFile(const Text &path, const Bytes &bytes, Message *reason)
{
    auto fail = [reason](const Message &why) {
        if (reason)
            *reason = why;
        return false;
    };
    if (path.isEmpty())
        return fail(Msg::EmptyFileName);
    // On Windows "con.zs" is the console, whatever folder it is in.
    if (const Message reserved = reservedNameReason(path); !reserved.isEmpty())
        return fail(reserved);
    const QFileInfo target(path);
    if (target.isDir())
        return fail(Msg::IsFolder);
    // A link may have been put in the file's place since the path was chosen: never write through it. On
    // Windows this includes a shortcut (.lnk), which the save would follow as well.
    if (target.isSymLink())
        return fail(Msg::IsSymbolicLink);
    // Unbuffered: a buffered short write would only show at commit, which in Qt 6.4 still renames the partial
    // file over the old one. Writing the rest again after a short write gives the system's reason for it.
    QSaveFile file(path);
    platform::clearSystemError();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(writeErrorReason(file));
    for (qsizetype written = 0; written < bytes.size();) {
        platform::clearSystemError();
        const qint64 step = file.write(bytes.constData() + written, bytes.size() - written);
        if (step <= 0) {
            const Message why = writeErrorReason(file);
            file.cancelWriting();
            return fail(why);
        }
        written += step;
    }
    platform::clearSystemError();
    if (!file.commit())
        return fail(writeErrorReason(file));
    return true;
}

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
