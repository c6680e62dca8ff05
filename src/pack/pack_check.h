// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ids/id_check.h"
#include "pack/game_log.h"
#include "pack/pack_layout.h"

#include <functional>

namespace qm::pack {

// One problem of a pack's file, from this program's check or from the game's log.
struct PackProblem
{
    QString file;     // as the pack names it: "scripts/a.zs"
    int line = 0;     // 1-based; 0 when the game named no line
    int column = 0;   // 1-based; 0 when unknown (the game's errors)
    Message problem;  // what is wrong
    QString lineText; // the line as written, without its line break
    QString nearest;  // for an unknown ID: the nearest known one, bracketed
    bool fromGame = false;
};

// A file the pack check reads: every script below scripts/ and the fusion recipe file, and what below scripts/
// could not be read.
struct PackFile
{
    QString path;  // where it is
    QString shown; // as the pack names it
    bool fusionDocument = false;
    Message unread; // why it cannot be read, when the listing found that already
};
QList<PackFile> packFiles(const PackLayout &layout);

// The problems of one file: its syntax as the game (or the fusion mod) reads it and, for a script, the
// bracketed IDs the checker's table does not hold. An unreadable file is one problem.
QList<PackProblem> checkPackFile(const PackFile &file, const ids::IdChecker *ids);

// An unknown bracketed ID of a file as its problem, with the nearest known ID where there is one.
PackProblem unknownIdProblem(const QString &file, const ids::UnknownId &unknown, const QString &lineText);

// Checks the files on several threads. done() is called once per file, never on two threads at once, in
// no particular order; a file's index is its place in files. A progress that is cancelled stops the check
// before the next file: done() is not called for the files left.
void checkPackFiles(const QList<PackFile> &files, const ids::IdChecker *ids,
                    const std::function<void(qsizetype index, QList<PackProblem> problems)> &done,
                    Progress *progress = nullptr);

// The game's logged script errors as problems, with the lines' texts from the pack's scripts.
QList<PackProblem> gameProblems(const PackLayout &layout, const QList<GameError> &errors);
// The game's errors from the pack's crafttweaker.log; none when it has no log (or the progress is cancelled).
QList<GameError> readPackGameErrors(const PackLayout &layout, Progress *progress = nullptr);

} // namespace qm::pack
