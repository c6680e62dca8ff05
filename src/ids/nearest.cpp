// SPDX-License-Identifier: GPL-3.0-or-later
#include "ids/nearest.h"

#include <algorithm>
#include <climits>
#include <numeric>
#include <string>

namespace qm::ids {

namespace {

inline char16_t fold(QChar c)
{
    return c.toLower().unicode();
}

} // namespace

NearestIds::NearestIds(const QList<IdEntry> &entries)
    : m_entries(entries)
{
    const size_t count = size_t(entries.size());
    std::vector<std::u16string> folded(count);
    for (size_t i = 0; i < count; ++i) {
        const QString &id = entries[qsizetype(i)].id;
        folded[i].resize(size_t(id.size()));
        for (qsizetype j = 0; j < id.size(); ++j)
            folded[i][size_t(j)] = fold(id[j]);
    }
    // In the order of their folded texts, each ID shares its beginning with the one before: the tree grows
    // along the last path, and a node's children come in the order of their characters.
    std::vector<quint32> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](quint32 a, quint32 b) { return folded[a] < folded[b]; });
    m_nodes.emplace_back();
    std::vector<quint32> lastChild(1, 0);
    std::vector<quint32> path(1, 0); // the nodes of the previous ID's path, from the root
    const std::u16string *previous = nullptr;
    for (const quint32 index : order) {
        const std::u16string &text = folded[index];
        size_t common = 0;
        if (previous) {
            while (common < text.size() && common < previous->size() && text[common] == (*previous)[common])
                ++common;
        }
        path.resize(common + 1);
        for (size_t depth = common; depth < text.size(); ++depth) {
            const quint32 child = quint32(m_nodes.size());
            const quint32 parent = path[depth];
            Node node;
            node.character = text[depth];
            m_nodes.push_back(node);
            lastChild.push_back(0);
            if (m_nodes[parent].firstChild == 0)
                m_nodes[parent].firstChild = child;
            else
                m_nodes[lastChild[parent]].nextSibling = child;
            lastChild[parent] = child;
            path.push_back(child);
        }
        Node &end = m_nodes[path[text.size()]];
        if (end.endsFrom == end.endsTo)
            end.endsFrom = quint32(m_ends.size());
        m_ends.push_back(index);
        end.endsTo = quint32(m_ends.size());
        previous = &text;
    }
}

qsizetype NearestIds::nearest(QStringView written) const
{
    if (m_entries.isEmpty())
        return -1;
    const int m = int(written.size());
    std::vector<char16_t> typed(static_cast<size_t>(m));
    for (int j = 0; j < m; ++j)
        typed[size_t(j)] = fold(written[j]);
    // rows[depth]: the edit distances between the node's beginning of that length and each beginning of the
    // written text.
    const size_t width = size_t(m) + 1;
    std::vector<int> rows(width);
    std::iota(rows.begin(), rows.end(), 0);
    int best = INT_MAX;
    std::vector<quint32> tied; // the entries at the best distance
    const auto consider = [&](const Node &node, int distance) {
        if (node.endsFrom == node.endsTo || distance > best)
            return;
        if (distance < best) {
            best = distance;
            tied.clear();
        }
        tied.insert(tied.end(), m_ends.begin() + node.endsFrom, m_ends.begin() + node.endsTo);
    };
    consider(m_nodes[0], m);
    std::vector<std::pair<quint32, int>> stack; // nodes to visit, with their depth
    // The child that matches the written text goes first: it finds a near ID soon, and the bound it sets
    // keeps the rest of the search short.
    const auto pushChildren = [&](quint32 parent, int depth) {
        const char16_t wanted = depth < m ? typed[size_t(depth)] : 0;
        quint32 matching = 0;
        for (quint32 child = m_nodes[parent].firstChild; child != 0; child = m_nodes[child].nextSibling) {
            if (matching == 0 && depth < m && m_nodes[child].character == wanted)
                matching = child;
            else
                stack.emplace_back(child, depth + 1);
        }
        if (matching != 0)
            stack.emplace_back(matching, depth + 1);
    };
    pushChildren(0, 0);
    while (!stack.empty()) {
        const auto [index, depth] = stack.back();
        stack.pop_back();
        if (rows.size() < width * size_t(depth + 1))
            rows.resize(width * size_t(depth + 1));
        const int *above = rows.data() + width * size_t(depth - 1);
        int *row = rows.data() + width * size_t(depth);
        const Node &node = m_nodes[index];
        row[0] = depth;
        int least = depth;
        for (int j = 1; j <= m; ++j) {
            const int substitution = above[j - 1] + (typed[size_t(j - 1)] == node.character ? 0 : 1);
            const int value = std::min({above[j] + 1, row[j - 1] + 1, substitution});
            row[j] = value;
            least = std::min(least, value);
        }
        // No ID that begins so can be nearer than the nearest found.
        if (least > best)
            continue;
        consider(node, row[m]);
        if (node.firstChild != 0)
            pushChildren(index, depth);
    }
    std::sort(tied.begin(), tied.end());
    quint32 chosen = tied.front();
    for (size_t i = 1; i < tied.size(); ++i) {
        const qsizetype size = m_entries[tied[i]].id.size();
        if (std::abs(size - qsizetype(m)) < best && size < m_entries[chosen].id.size())
            chosen = tied[i];
    }
    return chosen;
}

} // namespace qm::ids
