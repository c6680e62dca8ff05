// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/check.h"
#include "ids/id_table.h"
#include "message/message.h"
#include "pack/game_log.h"
#include "pack/pack_layout.h"

#include <functional>

namespace qm::pack {

// One problem of a pack's file, from this program's check or from the game's log.
struct PackProblem
{
    QString file;     // as the pack names it: "scripts/a.zs"; empty for a game's error that names no script
    int line = 0;     // 1-based; 0 when the game named no line
    int column = 0;   // 1-based; 0 when unknown (the game's errors)
    Message problem;  // what is wrong; for an unreadable file, why it cannot be read
    QString lineText; // the line as written, without its line break
    QString nearest;  // for an unknown ID: the nearest known one, bracketed
    bool fromGame = false;
    bool warning = false;    // the game loads the file all the same: no fault of the check
    bool unreadable = false; // the file could not be read, so it was not checked
};

// A file the pack check reads: every script below scripts/ and the fusion recipe file, and what below scripts/
// could not be read.
struct PackFile
{
    QString path;  // where it is
    QString shown; // as the pack (or the command line) names it
    bool fusionDocument = false;
    Message unread; // why it cannot be read, when the listing found that already
};
QList<PackFile> packFiles(const PackLayout &layout);

// The rules the game reads the pack's scripts by: ZenUtils' when the pack has that mod (its jar in mods/ or
// its settings in config/), CraftTweaker's otherwise.
struct ScriptRules
{
    check::Dialect dialect = check::Dialect::CraftTweaker;
    QString reason; // what shows the pack has ZenUtils: "mods/zenutils-1.12.2-1.21.3.jar"
};
ScriptRules packRules(const PackLayout &layout);
// "CraftTweaker 1.12" or "CraftTweaker 1.12 with ZenUtils (mods/zenutils-....jar)".
Message rulesText(const ScriptRules &rules);

// The check of a set of files: the syntax of each by the rules and, with a table, every bracketed ID of a
// script that the table does not hold. What the files' ContentTweaker scripts create counts as known; a
// script that the game skips because "#modloaded" names a mod the pack lacks is not held against the table.
// An unreadable file is one problem. A syntax problem names its likely cause where asked to: the cause speaks of
// this program's boxes. The files are read and checked on several threads; done() is called once per file, never
// on two threads at once, in no particular order, with the file's index in files. The files checked at once share a
// memory budget: a check holds a small multiple of its file's size. A progress that is cancelled stops the check
// before the next file: done() is not called for the files left.
void checkFiles(const QList<PackFile> &files, const ids::IdTable &table, check::Dialect dialect, bool withCauses,
                const std::function<void(qsizetype index, QList<PackProblem> problems)> &done,
                Progress *progress = nullptr);

// The game's logged script errors as problems, with the lines' texts from the pack's scripts.
QList<PackProblem> gameProblems(const PackLayout &layout, const QList<GameError> &errors);
// What the pack's crafttweaker.log says; nothing when it has no log (or the progress is cancelled).
GameLog readPackGameLog(const PackLayout &layout, Progress *progress = nullptr);

} // namespace qm::pack
