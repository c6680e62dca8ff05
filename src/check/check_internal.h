// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check.h"

namespace qm::check {

struct Position
{
    int line = 1;
    int column = 1;
};

// A check stops collecting once this many problems are found.
constexpr qsizetype maxProblems = 10000;

void addProblem(QList<Problem> &problems, Position where, Kind kind, const QString &detail = {},
                Cause cause = Cause::None);

// The length of the well-formed UTF-8 sequence at text (2 to 4), or 0 when the bytes are not UTF-8.
int utf8SequenceLength(const unsigned char *text, qsizetype available);

// A character as a message shows it: itself when printable, U+XXXX otherwise.
QString characterText(const QString &character);

} // namespace qm::check
