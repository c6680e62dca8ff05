// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/check.h"
#include "core/form.h"

namespace qm {

// The problems of a box's text as the game (or the fusion mod) will read it once it is written. The fusion
// document is built one record at a time and its array closed by the export: it is read closed.
QList<check::Problem> checkAsWritten(const Text &text, bool fusionDocument);

// "Line 3, column 7: what is wrong (the likely cause)", the problem's own text shortened where it is long.
Message problemAt(const check::Problem &problem);
// What is wrong, without where, the problem's own text shortened where it is long.
Message problemShort(const check::Problem &problem);
// The first problems, at most limit of them, one a line, then how many more there are.
Message problemLines(const QList<check::Problem> &problems, qsizetype limit);

// What the strip under an output box says of its text: one line, and the tooltip behind it.
struct CheckStrip
{
    Message line;    // the first problem and how many there are; or that the text reads; nothing for a blank box
    Message details; // every problem, the first one in full; empty when the line says it all
    bool clean = true;
};
CheckStrip checkStrip(const Text &text, const QList<check::Problem> &problems, bool fusionDocument);

} // namespace qm
