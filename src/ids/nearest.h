// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ids/id_table.h"

#include <QStringView>

#include <vector>

namespace qm::ids {

// The known ID nearest to one written, among the IDs of one kind: the fewest single-character edits
// (insertion, deletion, substitution; case ignored). Of the IDs equally near, the first in the table wins
// unless a later one is shorter and differs in length from the written one by less than that distance; the
// shortest such wins (ties again to the first).
//
// The IDs are kept as a tree of their common beginnings, so that a search reads only the beginnings that
// could still lead to an ID as near as the nearest found so far. Built once; searched from any thread.
class NearestIds
{
public:
    explicit NearestIds(const QList<IdEntry> &entries);

    // The index of the nearest entry, or -1 when there are none.
    qsizetype nearest(QStringView written) const;

    struct Node
    {
        char16_t character = 0;
        quint32 firstChild = 0; // 0: none (the root is node 0 and no one's child)
        quint32 nextSibling = 0;
        quint32 endsFrom = 0; // the entries that end here: m_ends[endsFrom .. endsTo)
        quint32 endsTo = 0;
        quint64 below = 0; // the characters of every node below, each as bit (character % 64)
    };

private:
    struct Found;
    void searchByRows(const std::vector<char16_t> &typed, Found &found) const;
    void searchByBits(const std::vector<char16_t> &typed, Found &found) const;

    const QList<IdEntry> &m_entries;
    std::vector<Node> m_nodes;
    std::vector<quint32> m_ends; // entry indices, in table order for each node
};

} // namespace qm::ids
