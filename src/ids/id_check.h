// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ids/id_table.h"

#include <QStringView>

#include <memory>

namespace qm::ids {

// A bracketed ID in a script that the pack's table does not hold.
struct UnknownId
{
    int line = 1;               // 1-based
    int column = 1;             // 1-based, in UTF-16 units, where the "<" stands
    QString bracket;            // as written: "<minecraft:iron_ingto>"
    QString suggestion;         // the nearest ID of that kind the table holds, bracketed; empty when there is none
    IdKind kind = IdKind::Item; // what the bracket names
    // "<computronics:ticket_machine>" in a pack without Computronics: no mod of the pack has this namespace.
    // There is no suggestion then.
    bool unknownMod = false;
};

// The bracketed IDs of a script that the table does not hold, in order. Only what the table can answer for
// is checked, and a kind only when the table has IDs of it:
//   <liquid:x> and <fluid:x>: fluids; <gas:x>: gases; <ore:x>: ore names (not a pattern with "*");
//   <entity:mod:x>: entities; <block:mod:x[:meta]> and <blockstate:mod:x[:properties]>: blocks;
//   <item:mod:x[:meta]> and <mod:x[:meta]>: items, or blocks (the game takes either), ":meta" checked where
//   the table lists metas and ":*" always allowed; when the table knows no mod with that namespace, the
//   bracket is unknownMod instead.
// A bracket handler of CraftTweaker's or of a mod's ("<metaitem:...>", "<recipemap:...>", ...) names no ID
// of the table and is left alone, as are comments and strings. Suggestions are worked out for the first
// `suggested` unknown IDs.
QList<UnknownId> findUnknownIds(const IdTable &table, QStringView script, qsizetype suggested = 5);

// The same for many scripts against one table, on any number of threads at once: the table's IDs are
// gathered once, and the nearest ID of each unknown one is searched once. The table must outlive it.
class IdChecker
{
public:
    explicit IdChecker(const IdTable &table);
    ~IdChecker();
    IdChecker(const IdChecker &) = delete;
    IdChecker &operator=(const IdChecker &) = delete;

    QList<UnknownId> find(QStringView script, qsizetype suggested = 5) const;

    // Whether a mod (by mod ID or namespace) is in the pack, as far as the table tells.
    bool hasMod(QStringView mod) const;

private:
    struct Known;
    std::unique_ptr<Known> m_known;
};

} // namespace qm::ids
