// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack/pack_layout.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qm::pack {

QString scriptsFolder(const QString &pack)
{
    return QDir(pack).filePath(u"scripts"_s);
}

QStringList modJars(const QString &pack)
{
    return QDir(QDir(pack).filePath(u"mods"_s)).entryList({u"*.jar"_s}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

QString logFile(const QString &pack)
{
    return QDir(pack).filePath(u"crafttweaker.log"_s);
}

QString fusionFolder(const QString &pack)
{
    return QDir(pack).filePath(u"config/brandon3055"_s);
}

QString fusionFile(const QString &pack)
{
    return QDir(fusionFolder(pack)).filePath(u"CustomFusionRecipes.json"_s);
}

bool isBelow(const QString &path, const QString &folder)
{
    if (folder.isEmpty())
        return false;
    const QString file = QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(path)).absoluteFilePath());
    const QString root = QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(folder)).absoluteFilePath());
#ifdef Q_OS_WIN
    const Qt::CaseSensitivity cs = Qt::CaseInsensitive;
#else
    const Qt::CaseSensitivity cs = Qt::CaseSensitive;
#endif
    return file.compare(root, cs) == 0 || file.startsWith(root.endsWith(u'/') ? root : root + u'/', cs);
}

QString serverWorldName(const QString &pack)
{
    const OutsideFile properties = readOutsideFile(QDir(pack).filePath(u"server.properties"_s));
    if (properties.ok()) {
        for (const QByteArray &row : properties.bytes.split('\n')) {
            const QByteArrayView line = QByteArrayView(row).trimmed();
            if (!line.startsWith("level-name"))
                continue;
            QByteArrayView value = line.sliced(10).trimmed();
            if (value.startsWith('=') || value.startsWith(':')) {
                value = value.sliced(1).trimmed();
                if (!value.isEmpty())
                    return QString::fromUtf8(value);
            }
        }
    }
    return u"world"_s;
}

PackLayout readPackLayout(const QString &folder)
{
    PackLayout layout;
    layout.folder = folder;
    const QDir pack(QFileInfo(folder).absoluteFilePath());
    const QFileInfo scripts(scriptsFolder(pack.path()));
    layout.hasScripts = scripts.isDir();
    if (layout.hasScripts) {
        // Only regular files: a pipe or a device named *.zs is never opened.
        QDirIterator it(scripts.filePath(), {u"*.zs"_s}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo file = it.nextFileInfo();
            if (file.isFile())
                layout.scripts.append(pack.relativeFilePath(file.filePath()));
        }
        layout.scripts.sort();
    }
    const QFileInfo log(logFile(folder));
    layout.hasLog = log.isFile();
    if (layout.hasLog)
        layout.logDate = log.lastModified();
    const QDir saves(pack.filePath(u"saves"_s));
    for (const QFileInfo &world : saves.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QFileInfo level(QDir(world.filePath()).filePath(u"level.dat"_s));
        if (level.isFile())
            layout.worlds.append({world.fileName(), level.filePath(), level.lastModified()});
    }
    const QString server = serverWorldName(pack.path());
    const QFileInfo serverLevel(QDir(pack.filePath(server)).filePath(u"level.dat"_s));
    if (serverLevel.isFile())
        layout.worlds.append({server, serverLevel.filePath(), serverLevel.lastModified()});
    std::stable_sort(layout.worlds.begin(), layout.worlds.end(),
                     [](const World &a, const World &b) { return a.date > b.date; });
    layout.hasFusionFile = QFileInfo(fusionFile(folder)).isFile();
    return layout;
}

Message describeLayout(const PackLayout &layout)
{
    const auto date = [](const QDateTime &when) { return when.toLocalTime().toString(u"yyyy-MM-dd HH:mm"_s); };
    QList<Message> lines;
    lines.append(layout.hasScripts ? Message(Msg::LayoutScripts, {layout.scripts.size()})
                                   : Message(Msg::LayoutNoScripts));
    lines.append(layout.hasLog ? Message(Msg::LayoutLog, {date(layout.logDate)}) : Message(Msg::LayoutNoLog));
    if (layout.worlds.isEmpty())
        lines.append(Msg::LayoutNoWorlds);
    else
        lines.append(Message(Msg::LayoutWorlds,
                             {layout.worlds.size(), layout.worlds.front().name, date(layout.worlds.front().date)}));
    lines.append(layout.hasFusionFile ? Message(
                     Msg::LayoutFusion,
                     {QDir::toNativeSeparators(QDir(layout.folder).relativeFilePath(fusionFile(layout.folder)))})
                                      : Message(Msg::LayoutNoFusion));
    return Message::lines(lines);
}

namespace {

ids::IdImport importPackFile(const QString &path, const QDateTime &date)
{
    const OutsideFile file = readOutsideFile(path);
    if (!file.ok())
        return {std::nullopt, Message(Msg::IdsUnchanged,
                                      {Message(Msg::CannotReadFile, {QDir::toNativeSeparators(path), file.error})})};
    return ids::importIdBytes(file.bytes, path, date);
}

// Every world's registries together: a world holds what was registered when it was last saved, so one
// world may lack a mod's IDs that another has. A world that cannot be read is passed over while another can.
ids::IdImport importWorlds(const QList<World> &worlds)
{
    ids::IdTableBuilder all;
    ids::IdImport newest;
    std::optional<ids::IdImport> failed;
    for (const World &world : worlds) {
        ids::IdImport one = importPackFile(world.levelDat, world.date);
        if (!one.table) {
            if (!failed)
                failed = std::move(one);
            continue;
        }
        all.add(*one.table);
        if (!newest.table)
            newest = std::move(one);
    }
    if (!newest.table)
        return failed.value_or(ids::IdImport());
    ids::IdTable table = all.take();
    table.sourceFile = newest.table->sourceFile;
    table.sourceDate = newest.table->sourceDate;
    return {std::move(table), {}};
}

} // namespace

ids::IdImport followPackTable(const PackLayout &layout, const ids::IdTable &stored)
{
    const bool storedFromPack = !stored.isEmpty() && isBelow(stored.sourceFile, layout.folder);
    const bool storedFromLog = storedFromPack && QFileInfo(stored.sourceFile).fileName() == u"crafttweaker.log";
    const auto newer = [&](const QDateTime &date) {
        return !storedFromPack || !stored.sourceDate.isValid() || date > stored.sourceDate;
    };
    if (layout.hasLog && newer(layout.logDate)) {
        ids::IdImport imported = importPackFile(logFile(layout.folder), layout.logDate);
        // A start without dump commands leaves a log without IDs: that is no fault.
        if (imported.table)
            return imported;
    }
    if (!layout.worlds.isEmpty() && !storedFromLog && newer(layout.worlds.front().date))
        return importWorlds(layout.worlds);
    return {};
}

} // namespace qm::pack
