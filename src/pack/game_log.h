// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

namespace qm::pack {

// A script error that CraftTweaker 1.12 wrote into crafttweaker.log at the game's last start.
struct GameError
{
    QString file;    // as the pack names it: "scripts/" and the script's name below scripts/
    int line = 0;    // 1-based; 0 when the game named no line
    QString message; // the game's own words
};

// CraftTweaker's logger (MCLogger) writes each error as "[" + loader state + "][" + side + "][ERROR] " + the
// message, one line, then any stack trace. The messages that name a script are
//   "[crafttweaker | SIDE_CLIENT]: Error parsing NAME:LINE -- EXPLANATION"     (the parser)
//   "NAME:LINE > MESSAGE"                                                      (the compiler)
//   "[crafttweaker | SIDE_CLIENT]: Could not load script FILE: ..." and "... Error loading FILE: ...", and
//   "[crafttweaker]: Error executing FILE: ..."                                (no line)
// where NAME is the script's path below scripts/ and FILE is how the loader names a script file:
// "[" + priority + ":" + loader + "]: " + NAME, and " at " + the zip or folder when it came from one.
// Errors that name no script are left out.
QList<GameError> readGameErrors(QByteArrayView log);

} // namespace qm::pack
