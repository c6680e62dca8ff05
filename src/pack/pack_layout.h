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

struct PackLayout
{
    QString folder;
    bool hasScripts = false;
    QStringList scripts; // every .zs below scripts/, relative to the pack ("scripts/a.zs"), sorted
    bool hasLog = false;
    QDateTime logDate;
    QList<World> worlds; // those with a level.dat (saves/*/ and a server's world), newest first
    bool hasFusionFile = false;

    bool isPack() const { return hasScripts || hasLog; }
};

PackLayout readPackLayout(const QString &folder);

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
ids::IdImport followPackTable(const PackLayout &layout, const ids::IdTable &stored);

} // namespace qm::pack
