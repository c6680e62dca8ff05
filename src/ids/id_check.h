// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "id_table.h"

#include <QStringView>

namespace qm::ids {

// A bracketed ID in a script that the pack's table does not hold.
struct UnknownId
{
    int line = 1;       // 1-based
    QString bracket;    // as written: "<minecraft:iron_ingto>"
    QString suggestion; // the nearest ID of that kind the table holds, bracketed; empty when there is none
};

// The bracketed IDs of a script that the table does not hold, in order: items ("<mod:name>", with
// ":meta" checked where the table lists metas, ":*" always allowed), "<ore:...>", "<block:...>",
// "<liquid:...>", "<gas:...>" and "<entity:...>". A kind the table has no IDs of is not checked, nor are
// other bracket handlers, comments or strings. Suggestions are worked out for the first `suggested`.
QList<UnknownId> findUnknownIds(const IdTable &table, QStringView script, qsizetype suggested = 5);

} // namespace qm::ids
