// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack/pack_layout.h"

#include "platform/file_errors.h"
#include "platform/platform.h"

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

namespace {

// Why the path cannot be looked at, from the system's code of a fresh look (a link is followed).
Message lookReason(const QString &path, const Message &fallback)
{
    platform::clearSystemError();
    if (QFileInfo(path).exists())
        return fallback;
    return systemErrorReason(fallback);
}

bool isScript(const QString &name)
{
    return name.endsWith(u".zs"_s, Qt::CaseInsensitive);
}

// Every .zs below folder, and what could not be read. Links to folders are not followed; only regular files are
// scripts: a pipe or a device named *.zs is never opened.
void scanScripts(const QString &folder, const QDir &pack, PackLayout &layout, Progress *progress)
{
    if (!QFileInfo(folder).isReadable()) {
        layout.unread.append({pack.relativeFilePath(folder), Msg::FolderUnreadable});
        return;
    }
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        if (isCancelled(progress)) {
            layout.cancelled = true;
            return;
        }
        // What the listing tells of an entry (its kind) needs no look of its own: only a script is looked at.
        const QFileInfo listed = it.nextFileInfo();
        if (!listed.isSymLink() && listed.isDir()) {
            scanScripts(listed.filePath(), pack, layout, progress);
            if (layout.cancelled)
                return;
            continue;
        }
        if (!isScript(listed.fileName()))
            continue;
        const QString path = listed.filePath();
        const QString shown = pack.relativeFilePath(path);
        const QFileInfo info(path); // a fresh look, through a link
        if (info.isFile())
            layout.scripts.append(shown);
        else if (listed.isSymLink() && !info.exists())
            layout.unread.append({shown, lookReason(path, Msg::Missing)});
        else if (!info.exists())
            // Listed, but it cannot even be looked at (in a folder that may be listed but not entered).
            layout.unread.append({shown, Message(Msg::EntryUnreadable, {lookReason(path, Msg::NoPermission)})});
        else if (!info.isDir())
            layout.unread.append({shown, Message(Msg::NotRegularFile)});
    }
    // What the listing above leaves out: a script or a folder of scripts whose name cannot be opened.
    for (const platform::UndecodableEntry &entry : platform::undecodableEntries(folder)) {
        if (entry.folder || isScript(entry.name))
            layout.unread.append({pack.relativeFilePath(QDir(folder).filePath(entry.name)),
                                  Message(Msg::NameNotUtf8)});
    }
}

} // namespace

Message packFolderProblem(const QString &folder)
{
    const QFileInfo pack(folder);
    Message reason;
    if (!pack.exists())
        reason = lookReason(folder, Msg::Missing);
    else if (!pack.isDir())
        reason = Msg::NotAFolder;
    else if (!QFileInfo::exists(scriptsFolder(folder)) && !QFileInfo(scriptsFolder(folder)).isSymLink()
             && !QFileInfo(logFile(folder)).isFile())
        reason = Msg::NoLongerAPack;
    return reason.isEmpty() ? Message() : Message(Msg::PackFolderUnusable, {QDir::toNativeSeparators(folder), reason});
}

PackLayout readPackLayout(const QString &folder, Progress *progress, Listing listing)
{
    PackLayout layout;
    layout.folder = folder;
    const QDir pack(QFileInfo(folder).absoluteFilePath());
    const QString scripts = scriptsFolder(pack.path());
    const QFileInfo scriptsInfo(scripts);
    layout.hasScripts = scriptsInfo.isDir();
    if (layout.hasScripts && listing == Listing::Scripts) {
        scanScripts(scripts, pack, layout, progress);
        layout.scripts.sort();
        std::sort(layout.unread.begin(), layout.unread.end(),
                  [](const Unread &a, const Unread &b) { return a.shown < b.shown; });
    } else if (scriptsInfo.exists()) {
        layout.scriptsUnreadable = Msg::NotAFolder;
    } else if (scriptsInfo.isSymLink()) {
        layout.scriptsUnreadable = lookReason(scripts, Msg::Missing);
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
    if (!layout.scriptsUnreadable.isEmpty())
        lines.append(Message(Msg::LayoutScriptsUnreadable, {layout.scriptsUnreadable}));
    else if (!layout.hasScripts)
        lines.append(Msg::LayoutNoScripts);
    else if (layout.unread.isEmpty())
        lines.append(Message(Msg::LayoutScripts, {layout.scripts.size()}));
    else
        lines.append(Message(Msg::LayoutScriptsUnread, {layout.scripts.size(), layout.unread.size()}));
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

ids::IdImport importPackFile(const QString &path, const QDateTime &date, Progress *progress)
{
    const OutsideFile file = readOutsideFile(path, largestOutsideFile, progress);
    if (!file.ok())
        return {std::nullopt, Message(Msg::IdsUnchanged,
                                      {Message(Msg::CannotReadFile, {QDir::toNativeSeparators(path), file.error})})};
    return ids::importIdBytes(file.bytes, path, date, progress);
}

// Every world's registries together: a world holds what was registered when it was last saved, so one
// world may lack a mod's IDs that another has. A world that cannot be read is passed over while another can.
ids::IdImport importWorlds(const QList<World> &worlds, Progress *progress)
{
    ids::IdTableBuilder all;
    ids::IdImport newest;
    std::optional<ids::IdImport> failed;
    for (const World &world : worlds) {
        if (isCancelled(progress))
            return {std::nullopt, Message(Msg::IdsUnchanged, {Message(Msg::Cancelled)})};
        ids::IdImport one = importPackFile(world.levelDat, world.date, progress);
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

ids::IdImport followPackTable(const PackLayout &layout, const ids::IdTable &stored, Progress *progress)
{
    const bool storedFromPack = !stored.isEmpty() && isBelow(stored.sourceFile, layout.folder);
    const bool storedFromLog = storedFromPack && QFileInfo(stored.sourceFile).fileName() == u"crafttweaker.log";
    const auto newer = [&](const QDateTime &date) {
        return !storedFromPack || !stored.sourceDate.isValid() || date > stored.sourceDate;
    };
    if (layout.hasLog && newer(layout.logDate)) {
        ids::IdImport imported = importPackFile(logFile(layout.folder), layout.logDate, progress);
        // A start without dump commands leaves a log without IDs: that is no fault.
        if (imported.table)
            return imported;
    }
    if (!layout.worlds.isEmpty() && !storedFromLog && newer(layout.worlds.front().date))
        return importWorlds(layout.worlds, progress);
    return {};
}

} // namespace qm::pack
