// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ids/id_check.h"
#include "pack/game_log.h"
#include "pack/pack_layout.h"

#include <functional>

namespace qm::pack {

// The words of a check, for the user (Chinese) or for a terminal (English).
enum class Wording { Chinese, English };

// One problem of a pack's file, from this program's check or from the game's log.
struct PackProblem
{
    QString file;     // as the pack names it: "scripts/a.zs"
    int line = 0;     // 1-based; 0 when the game named no line
    int column = 0;   // 1-based; 0 when unknown (the game's errors)
    QString problem;  // what is wrong
    QString lineText; // the line as written, without its line break
    QString nearest;  // for an unknown ID: the nearest known one, bracketed
    bool fromGame = false;
};

// A file the pack check reads: every script below scripts/ and the fusion recipe file.
struct PackFile
{
    QString path;  // where it is
    QString shown; // as the pack names it
    bool fusionDocument = false;
};
QList<PackFile> packFiles(const PackLayout &layout);

// The problems of one file: its syntax as the game (or the fusion mod) reads it and, for a script, the
// bracketed IDs the checker's table does not hold. An unreadable file is one problem.
QList<PackProblem> checkPackFile(const PackFile &file, const ids::IdChecker *ids, Wording wording);

// Checks the files on several threads. done() is called once per file, never on two threads at once, in
// no particular order; a file's index is its place in files.
void checkPackFiles(const QList<PackFile> &files, const ids::IdChecker *ids, Wording wording,
                    const std::function<void(qsizetype index, QList<PackProblem> problems)> &done);

// The game's logged script errors as problems, with the lines' texts from the pack's scripts.
QList<PackProblem> gameProblems(const PackLayout &layout, const QList<GameError> &errors);
// What the pack's crafttweaker.log says; nothing when it has no log.
GameLog readPackGameLog(const PackLayout &layout);

} // namespace qm::pack
