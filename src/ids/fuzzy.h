// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ids/id_table.h"

#include <QStringView>

#include <memory>
#include <optional>

namespace qm::ids {

// How well the typed text matches a candidate as a subsequence, ignoring case (a space matching an
// underscore); nothing when it is no subsequence. Matches at word starts (the beginning, after ':', '_', ' ', '.', '-',
// '/', or a lower-case to upper-case step) and runs of matches score higher, gaps lower; a typed prefix of the whole
// text, or of the part after the mod's colon, scores highest.
std::optional<int> fuzzyScore(QStringView typed, QStringView candidate);

struct IdMatch
{
    IdKind kind;
    qsizetype entry; // index into the table's list of that kind
    int score;
};

// The text a match is completed as: without brackets "minecraft:stone:1", "ore:ingotIron", "water"; with
// them as a script's bracket handler takes it: "<minecraft:stone:1>", "<ore:ingotIron>", "<block:...>",
// "<liquid:water>", "<gas:hydrogen>", "<entity:minecraft:zombie>".
QString completionText(const IdTable &table, const IdMatch &match, bool bracketed = false);

// Ranks a table's IDs for completion. Built once per table (the table must outlive it); each ranking
// reads the IDs and display names the box takes. While the typed text only grows, each keystroke reads
// only what matched the one before.
class IdRanker
{
public:
    explicit IdRanker(const IdTable &table);
    ~IdRanker();
    IdRanker(const IdRanker &) = delete;
    IdRanker &operator=(const IdRanker &) = delete;

    // The best matches of the typed text, best first; equal scores go to the shorter completion, then
    // in ID order. At most limit matches.
    QList<IdMatch> rank(BoxKind box, QStringView typed, qsizetype limit);

private:
    struct Index;
    const IdTable &m_table;
    std::unique_ptr<Index> m_index;
};

} // namespace qm::ids
