// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

namespace qm::pack {

// A script error that CraftTweaker 1.12 wrote into crafttweaker.log at the game's last start.
struct GameError
{
    QString file;    // as the pack names it: "scripts/" and the script's name below scripts/; empty when the
                     // game named no script
    int line = 0;    // 1-based; 0 when the game named no line
    QString message; // the game's own words, the first line of them

    bool operator==(const GameError &) const = default;
};

// What a crafttweaker.log says about the scripts.
struct GameLog
{
    QList<GameError> errors; // in the order written
    // Written by CraftTweaker for Minecraft 1.14 or later, whose log this program does not read.
    bool newerCraftTweaker = false;
};

// CraftTweaker 1.12 writes a line as "[" + loading phase + "][" + side + "][" + level + "] " + the message; the
// lines that follow without that prefix (a stack trace, a verifier's dump, a mod's extra lines) belong to it.
// Errors and fatal errors are read, in these forms, after an optional "[loader]: " or "[loader | SIDE_x]: ":
//   "Error parsing NAME:LINE -- EXPLANATION"                         (the parser: the file was not run)
//   "NAME:LINE > MESSAGE", "NAME:LINE: MESSAGE"                      (the compiler, a bracket not resolved)
//   "Error executing FILE: MESSAGE", "Error loading FILE: ...",
//   "Could not load script FILE: ..."                                (the line, if any, from the trace below)
// where NAME is the script's path below scripts/ (with the system's separator) and FILE names it as the loader
// does: "{[" + priority + ":" + loaders + "]: " + NAME + "}". Any other error names no script and is kept as
// it is; GregTech's lines that detail a recipe conflict belong to the conflict's line.
//
// The scripts run in passes, one per loader ("Loading scripts for loader with names [preinit]" up to
// "Completed script loading in: ..."); what a pass queued is applied later, so the errors between two passes
// belong to the pass before them. When a loader's pass runs again (a reload), only its last pass counts, and
// a script loaded again in a later pass keeps only the errors of that later pass.
GameLog readGameLog(QByteArrayView log);

} // namespace qm::pack
