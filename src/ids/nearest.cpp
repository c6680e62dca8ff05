// SPDX-License-Identifier: GPL-3.0-or-later
#include "ids/nearest.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <numeric>
#include <string>

namespace qm::ids {

namespace {

inline char16_t fold(QChar c)
{
    return c.toLower().unicode();
}

inline quint64 characterBit(char16_t c)
{
    return quint64(1) << (c & 63);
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
    std::vector<quint32> parents(1, 0);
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
            parents.push_back(parent);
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
    // A node comes after its parent: from the last node back, each hands what is below it, and itself, up.
    for (size_t i = m_nodes.size() - 1; i > 0; --i)
        m_nodes[parents[i]].below |= m_nodes[i].below | characterBit(m_nodes[i].character);
}

// The entries at the best distance found so far.
struct NearestIds::Found
{
    int best = INT_MAX;
    std::vector<quint32> tied;

    void consider(const quint32 *begin, const quint32 *end, int distance)
    {
        if (begin == end || distance > best)
            return;
        if (distance < best) {
            best = distance;
            tied.clear();
        }
        tied.insert(tied.end(), begin, end);
    }
};

namespace {

// For 8 rows of a column given by their vertical steps (a bit of up: +1, of down: -1), the sum of the steps and
// the least sum of its first ones (none included).
struct StepRun
{
    qint8 sum = 0;
    qint8 least = 0;
};

const std::array<StepRun, 65536> &stepRuns()
{
    static const std::array<StepRun, 65536> runs = [] {
        std::array<StepRun, 65536> table{};
        for (int up = 0; up < 256; ++up) {
            for (int down = 0; down < 256; ++down) {
                int sum = 0;
                int least = 0;
                for (int bit = 0; bit < 8; ++bit) {
                    sum += ((up >> bit) & 1) - ((down >> bit) & 1);
                    least = std::min(least, sum);
                }
                table[size_t(up << 8 | down)] = {qint8(sum), qint8(least)};
            }
        }
        return table;
    }();
    return runs;
}

// For 4 rows of a column, by their steps from the row above (up: +1, down: -1) less one for each row whose
// character of the written text no ID below has: the sum, and the least sum of its first ones (none included).
const std::array<StepRun, 4096> &stepsWithoutMatch()
{
    static const std::array<StepRun, 4096> runs = [] {
        std::array<StepRun, 4096> table{};
        for (int bits = 0; bits < 4096; ++bits) {
            int sum = 0;
            int least = 0;
            for (int row = 0; row < 4; ++row) {
                sum += ((bits >> (8 + row)) & 1) - ((bits >> (4 + row)) & 1) - ((bits >> row) & 1);
                least = std::min(least, sum);
            }
            table[size_t(bits)] = {qint8(sum), qint8(least)};
        }
        return table;
    }();
    return runs;
}

} // namespace

// The children of a node, the one that matches the written text last (it is visited first: it finds a near ID
// soon, and the bound it sets keeps the rest of the search short).
template <typename Push>
void pushChildrenOf(const std::vector<NearestIds::Node> &nodes, quint32 parent, char16_t wanted, Push push)
{
    quint32 matching = 0;
    for (quint32 child = nodes[parent].firstChild; child != 0; child = nodes[child].nextSibling) {
        if (matching == 0 && wanted != 0 && nodes[child].character == wanted)
            matching = child;
        else
            push(child);
    }
    if (matching != 0)
        push(matching);
}

// Down the tree with a row of edit distances per depth: between the node's beginning of that length and each
// beginning of the written text. A subtree is left when its row holds no distance as small as the best.
void NearestIds::searchByRows(const std::vector<char16_t> &typed, Found &found) const
{
    const int m = int(typed.size());
    const size_t width = size_t(m) + 1;
    std::vector<int> rows(width);
    std::iota(rows.begin(), rows.end(), 0);
    std::vector<std::pair<quint32, int>> stack; // nodes to visit, with their depth
    const auto pushChildren = [&](quint32 parent, int depth) {
        pushChildrenOf(m_nodes, parent, depth < m ? typed[size_t(depth)] : 0,
                       [&](quint32 child) { stack.emplace_back(child, depth + 1); });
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
        if (least > found.best)
            continue;
        found.consider(m_ends.data() + node.endsFrom, m_ends.data() + node.endsTo, row[m]);
        if (node.firstChild != 0)
            pushChildren(index, depth);
    }
}

// The same for a written text of at most 64 characters, a column of distances in two words: which rows step up
// by one from the row above and which step down (Hyyrö's form of Myers' bit-parallel edit distance), so that a
// node costs a few word operations instead of a row.
void NearestIds::searchByBits(const std::vector<char16_t> &typed, Found &found) const
{
    const int m = int(typed.size());
    const quint64 rows = m == 64 ? ~quint64(0) : (quint64(1) << m) - 1;
    const quint64 last = quint64(1) << (m - 1);
    // Where each character stands in the written text.
    std::array<quint64, 128> ascii{};
    std::vector<std::pair<char16_t, quint64>> others;
    for (int j = 0; j < m; ++j) {
        const char16_t c = typed[size_t(j)];
        if (c < 128) {
            ascii[c] |= quint64(1) << j;
            continue;
        }
        auto it = std::find_if(others.begin(), others.end(), [c](const auto &other) { return other.first == c; });
        if (it == others.end())
            others.emplace_back(c, quint64(1) << j);
        else
            it->second |= quint64(1) << j;
    }
    const auto positions = [&](char16_t c) -> quint64 {
        if (c < 128)
            return ascii[c];
        for (const auto &[other, mask] : others) {
            if (other == c)
                return mask;
        }
        return 0;
    };
    const std::array<StepRun, 65536> &runs = stepRuns();
    const std::array<StepRun, 4096> &withoutMatch = stepsWithoutMatch();
    // Where the written text's characters stand, by bit (character % 64), and which bits it has.
    std::array<quint64, 64> byBit{};
    quint64 written = 0;
    for (int j = 0; j < m; ++j) {
        byBit[typed[size_t(j)] & 63] |= quint64(1) << j;
        written |= characterBit(typed[size_t(j)]);
    }
    // Below a node, a character of the written text that no ID there has is an edit at least. So the distance of
    // any ID below is at least, for some row j, the row's distance plus the characters after it that none has.
    const auto mayLeadBelow = [&](const Node &node, quint64 up, quint64 down, int depth) {
        quint64 present = 0;
        for (quint64 bits = node.below & written; bits != 0; bits &= bits - 1)
            present |= byBit[size_t(std::countr_zero(bits))];
        const quint64 absent = rows & ~present;
        int least = depth + std::popcount(absent);
        int sum = least;
        for (int shift = 0; shift < m && least > found.best; shift += 4) {
            const StepRun &run = withoutMatch[size_t(((up >> shift) & 15) << 8 | ((down >> shift) & 15) << 4
                                                     | ((absent >> shift) & 15))];
            least = std::min(least, sum + run.least);
            sum += run.sum;
        }
        return least <= found.best;
    };
    struct Column
    {
        int depth;
        quint64 up;   // VP: rows one more than the row above
        quint64 down; // VN: rows one less
        int distance; // of the whole written text
    };
    // The column of a child, from its parent's; false when no ID that begins so can be as near as the best.
    const auto step = [&](char16_t character, Column &column) {
        const quint64 equal = positions(character);
        const quint64 diagonal = ((((equal & column.up) + column.up) ^ column.up) | equal | column.down) & rows;
        quint64 horizontalUp = column.down | ~(diagonal | column.up);
        quint64 horizontalDown = diagonal & column.up;
        if (horizontalUp & last)
            ++column.distance;
        else if (horizontalDown & last)
            --column.distance;
        horizontalUp = (horizontalUp << 1) | 1;
        horizontalDown <<= 1;
        column.up = (horizontalDown | ~(diagonal | horizontalUp)) & rows;
        column.down = horizontalUp & diagonal & rows;
        ++column.depth;
        // The least distance in the column (its top row is the depth, each row below steps from the one above) is
        // needed only when the last is beyond the best.
        if (column.distance <= found.best)
            return true;
        int least = column.depth;
        int sum = column.depth;
        for (int shift = 0; shift < m && least > found.best; shift += 8) {
            const StepRun &run = runs[size_t(((column.up >> shift) & 0xFF) << 8 | ((column.down >> shift) & 0xFF))];
            least = std::min(least, sum + run.least);
            sum += run.sum;
        }
        return least <= found.best;
    };
    // Depth first, a child only once its column says it may lead somewhere; the child that matches the written
    // text first.
    const auto children = [&](const auto &self, quint32 parent, const Column &column) -> void {
        const char16_t wanted = column.depth < m ? typed[size_t(column.depth)] : 0;
        quint32 matching = 0;
        if (wanted != 0) {
            for (quint32 child = m_nodes[parent].firstChild; child != 0 && matching == 0;
                 child = m_nodes[child].nextSibling) {
                if (m_nodes[child].character == wanted)
                    matching = child;
            }
        }
        const auto visit = [&](quint32 child) {
            const Node &node = m_nodes[child];
            Column next = column;
            if (!step(node.character, next))
                return;
            found.consider(m_ends.data() + node.endsFrom, m_ends.data() + node.endsTo, next.distance);
            if (node.firstChild != 0 && mayLeadBelow(node, next.up, next.down, next.depth))
                self(self, child, next);
        };
        if (matching != 0)
            visit(matching);
        for (quint32 child = m_nodes[parent].firstChild; child != 0; child = m_nodes[child].nextSibling) {
            if (child != matching)
                visit(child);
        }
    };
    children(children, 0, {0, rows, 0, m});
}

qsizetype NearestIds::nearest(QStringView written) const
{
    if (m_entries.isEmpty())
        return -1;
    const int m = int(written.size());
    std::vector<char16_t> typed(static_cast<size_t>(m));
    for (int j = 0; j < m; ++j)
        typed[size_t(j)] = fold(written[j]);
    Found found;
    found.consider(m_ends.data() + m_nodes[0].endsFrom, m_ends.data() + m_nodes[0].endsTo, m);
    if (m >= 1 && m <= 64)
        searchByBits(typed, found);
    else
        searchByRows(typed, found);
    std::vector<quint32> &tied = found.tied;
    const int best = found.best;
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
