// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ids/id_import.h"
#include "ids/id_table.h"
#include "platform/outside_file.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// A pack folder is the game instance: the folder that holds scripts/, config/, mods/, saves/ and, after a
// start with CraftTweaker, crafttweaker.log.
namespace qm::pack {

QString scriptsFolder(const QString &pack);
QString logFile(const QString &pack);
// The fusion mod (Draconic Evolution) reads CustomFusionRecipes.json from its own subfolder of config/.
QString fusionFolder(const QString &pack);
QString fusionFile(const QString &pack);
// The names of the mods' jar files in the pack's mods/ folder, sorted; none when it has no such folder.
QStringList modJars(const QString &pack);

struct World
{
    QString name;     // the folder's name: below saves/, or a server's world folder in the pack folder itself
    QString levelDat; // its level.dat
    QDateTime date;   // when level.dat was last written
};

// The world a dedicated server plays: the level-name of its server.properties, "world" without one.
QString serverWorldName(const QString &pack);

// Something below scripts/ that could not be read: the check names it rather than pass over it.
struct Unread
{
    QString shown;   // relative to the pack: "scripts/sub"
    Message problem; // why: a folder that cannot be listed, an entry that cannot be looked at, or the reason a .zs
                     // cannot be read (no regular file, a name that cannot be opened)
};

struct PackLayout
{
    QString folder;
    bool hasScripts = false;
    QStringList scripts; // every .zs below scripts/, relative to the pack ("scripts/a.zs"), sorted
    QList<Unread> unread; // by name
    // Why scripts/ itself cannot be read, when something of that name is there: a file, a link that leads nowhere.
    Message scriptsUnreadable;
    bool hasLog = false;
    QDateTime logDate;
    QList<World> worlds; // those with a level.dat (saves/*/ and a server's world), newest first
    bool hasFusionFile = false;
    bool cancelled = false; // the reading was stopped before the end: what it holds is incomplete

    bool isPack() const { return hasScripts || hasLog || !scriptsUnreadable.isEmpty(); }
};

// Reads what the pack folder holds, the scripts below scripts/ listed one by one unless only the sources of its
// IDs are wanted. A progress that is cancelled stops the listing (a scripts/ that leads to the whole disk takes
// long): the layout is then marked cancelled.
enum class Listing { Scripts, IdSourcesOnly };
PackLayout readPackLayout(const QString &folder, Progress *progress = nullptr, Listing listing = Listing::Scripts);

// Why the folder is not the pack folder it was chosen as, or nothing when it is one: it is gone (renamed,
// deleted, unmounted), something else has its name, or it holds neither scripts/ nor crafttweaker.log any more.
// Quick: nothing below the folder is listed.
Message packFolderProblem(const QString &folder);

// What the pack folder holds, in a few lines for the user.
Message describeLayout(const PackLayout &layout);

// Whether the path names this file or one below this folder.
bool isBelow(const QString &path, const QString &folder);

// The table the pack's IDs should come from now, if it is not the stored one: the pack's crafttweaker.log
// when it was written after the stored table's source and holds IDs; otherwise the registries of all its
// worlds together (each world holds what was registered when it was last saved), when the newest world is
// newer, unless the stored table came from this pack's log (a log's IDs are the richer ones: a later start
// that ran no dump commands does not throw them away). The worlds' table names the newest world as its
// source. No table and no error: nothing to do.
// A progress tells how far the reading of those files has come, and stops it.
ids::IdImport followPackTable(const PackLayout &layout, const ids::IdTable &stored, Progress *progress = nullptr);

} // namespace qm::pack
