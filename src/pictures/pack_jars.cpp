// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/pack_jars.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace qm::pictures {

namespace {

// How many folders above the pack are looked at: an instance sits a few levels below its launcher's folder.
constexpr int foldersUp = 6;

JarStamp stampOf(const QFileInfo &file)
{
    return {file.absoluteFilePath(), file.size(), file.lastModified().toMSecsSinceEpoch()};
}

} // namespace

QString findClientJar(const QString &pack)
{
    static const char16_t *const places[] = {u"versions/1.12.2/1.12.2.jar",
                                            u"libraries/com/mojang/minecraft/1.12.2/minecraft-1.12.2-client.jar"};
    if (pack.isEmpty())
        return {};
    QDir folder(pack);
    for (int up = 0; up <= foldersUp; ++up) {
        for (const char16_t *place : places) {
            const QFileInfo jar(folder.filePath(QString::fromUtf16(place)));
            if (jar.isFile())
                return jar.absoluteFilePath();
        }
        if (!folder.cdUp())
            break;
    }
    return {};
}

QList<JarStamp> packJars(const QString &pack, const QString &clientJar)
{
    QList<JarStamp> jars;
    if (!pack.isEmpty()) {
        const QDir mods(QDir(pack).filePath(u"mods"_s));
        for (const QDir &folder : {mods, QDir(mods.filePath(u"1.12.2"_s))}) {
            const QFileInfoList files = folder.entryInfoList({u"*.jar"_s, u"*.zip"_s}, QDir::Files | QDir::Readable,
                                                             QDir::Name | QDir::IgnoreCase);
            for (const QFileInfo &file : files)
                jars.append(stampOf(file));
        }
    }
    if (!clientJar.isEmpty() && QFileInfo(clientJar).isFile())
        jars.append(stampOf(QFileInfo(clientJar)));
    return jars;
}

} // namespace qm::pictures
