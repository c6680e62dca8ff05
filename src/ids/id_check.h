// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ids/id_table.h"

#include <QStringView>

#include <memory>

namespace qm::ids {

// A bracketed ID in a script that the pack's table does not hold.
struct UnknownId
{
    int line = 1;       // 1-based
    int column = 1;     // 1-based, in UTF-16 units, where the "<" stands
    QString bracket;    // as written: "<minecraft:iron_ingto>"
    QString suggestion; // the nearest ID of that kind the table holds, bracketed; empty when there is none
};

// The bracketed IDs of a script that the table does not hold, in order: items ("<mod:name>", with
// ":meta" checked where the table lists metas, ":*" always allowed), "<ore:...>", "<block:...>",
// "<liquid:...>", "<gas:...>" and "<entity:...>". A kind the table has no IDs of is not checked, nor are
// other bracket handlers, comments or strings. Suggestions are worked out for the first `suggested`.
QList<UnknownId> findUnknownIds(const IdTable &table, QStringView script, qsizetype suggested = 5);

// The same for many scripts against one table: the table's IDs are gathered once. The table must outlive it.
class IdChecker
{
public:
    explicit IdChecker(const IdTable &table);
    ~IdChecker();
    IdChecker(const IdChecker &) = delete;
    IdChecker &operator=(const IdChecker &) = delete;

    QList<UnknownId> find(QStringView script, qsizetype suggested = 5) const;

private:
    struct Known;
    std::unique_ptr<Known> m_known;
};

} // namespace qm::ids
