// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzzy.h"

#include <algorithm>
#include <array>
#include <vector>

using namespace Qt::StringLiterals;

namespace qm::ids {

namespace {

constexpr int scoreMatch = 16;
constexpr int scoreGapStart = -3;
constexpr int scoreGapExtension = -1;
constexpr int bonusBoundary = 8;
constexpr int bonusCamel = 7;
constexpr int bonusConsecutive = 4;
constexpr int bonusPrefix = 48;
constexpr int firstCharMultiplier = 2;
// Longer texts are scored on their beginning; longer typed texts are not completed.
constexpr qsizetype longestText = 256;
constexpr qsizetype longestTyped = 64;
constexpr int impossible = std::numeric_limits<int>::min() / 2;

inline char16_t fold(char16_t c)
{
    if (c < 0x80)
        return (c >= 'A' && c <= 'Z') ? char16_t(c | 0x20) : c;
    return QChar::toLower(c);
}

inline bool isSeparator(char16_t c)
{
    return c == ':' || c == '_' || c == ' ' || c == '.' || c == '-' || c == '/';
}

inline int bonusAt(const char16_t *text, qsizetype j)
{
    if (j == 0)
        return bonusBoundary;
    const char16_t before = text[j - 1];
    if (isSeparator(before))
        return bonusBoundary;
    if (before >= 'a' && before <= 'z' && text[j] >= 'A' && text[j] <= 'Z')
        return bonusCamel;
    return 0;
}

bool startsWithFolded(const char16_t *text, qsizetype n, const char16_t *typed, qsizetype m)
{
    if (m > n)
        return false;
    for (qsizetype i = 0; i < m; ++i) {
        if (fold(text[i]) != typed[i])
            return false;
    }
    return true;
}

// typed is folded already.
std::optional<int> score(const char16_t *typed, qsizetype m, const char16_t *text, qsizetype n)
{
    if (m == 0 || n == 0)
        return std::nullopt;
    n = std::min(n, longestText);
    // A subsequence at all? Most candidates fail here, cheaply.
    {
        qsizetype i = 0;
        for (qsizetype j = 0; j < n && i < m; ++j) {
            if (fold(text[j]) == typed[i])
                ++i;
        }
        if (i < m)
            return std::nullopt;
    }
    std::array<char16_t, longestText> folded;
    std::array<int, longestText> bonus;
    for (qsizetype j = 0; j < n; ++j) {
        folded[size_t(j)] = fold(text[j]);
        bonus[size_t(j)] = bonusAt(text, j);
    }
    // best[j]: the best score with the current typed character matched at j; run[j]: the bonus its run
    // started with, carried along consecutive matches.
    std::array<int, longestText> best, run, previousBest, previousRun;
    for (qsizetype j = 0; j < n; ++j) {
        if (folded[size_t(j)] == typed[0]) {
            best[size_t(j)] = scoreMatch + bonus[size_t(j)] * firstCharMultiplier;
            run[size_t(j)] = bonus[size_t(j)];
        } else {
            best[size_t(j)] = impossible;
            run[size_t(j)] = 0;
        }
    }
    for (qsizetype i = 1; i < m; ++i) {
        std::swap(best, previousBest);
        std::swap(run, previousRun);
        int gapped = impossible; // the best earlier match, less the gap's extension so far
        for (qsizetype j = 0; j < n; ++j) {
            best[size_t(j)] = impossible;
            run[size_t(j)] = 0;
            if (j >= 2)
                gapped = std::max(gapped + scoreGapExtension, previousBest[size_t(j - 2)]);
            if (j == 0 || folded[size_t(j)] != typed[i])
                continue;
            int candidate = impossible;
            int carried = bonus[size_t(j)];
            if (previousBest[size_t(j - 1)] > impossible) {
                carried = std::max({bonus[size_t(j)], previousRun[size_t(j - 1)], bonusConsecutive});
                candidate = previousBest[size_t(j - 1)] + scoreMatch + carried;
            }
            if (gapped > impossible) {
                const int afterGap = gapped + scoreGapStart + scoreMatch + bonus[size_t(j)];
                if (afterGap > candidate) {
                    candidate = afterGap;
                    carried = bonus[size_t(j)];
                }
            }
            best[size_t(j)] = candidate;
            run[size_t(j)] = carried;
        }
    }
    int result = impossible;
    for (qsizetype j = 0; j < n; ++j)
        result = std::max(result, best[size_t(j)]);
    if (result <= impossible)
        return std::nullopt;
    // Typing the beginning of the ID, or of its name after the mod, is the surest sign.
    const qsizetype colon = QStringView(text, n).indexOf(u':');
    if (startsWithFolded(text, n, typed, m)
        || (colon >= 0 && startsWithFolded(text + colon + 1, n - colon - 1, typed, m)))
        result += bonusPrefix;
    return result;
}

struct Typed
{
    std::array<char16_t, longestTyped> folded;
    qsizetype size = 0;

    explicit Typed(QStringView text)
    {
        size = std::min(text.size(), longestTyped);
        for (qsizetype i = 0; i < size; ++i)
            folded[size_t(i)] = fold(text[i].unicode());
    }
};

std::optional<int> score(const Typed &typed, QStringView text)
{
    return score(typed.folded.data(), typed.size, text.utf16(), text.size());
}

} // namespace

std::optional<int> fuzzyScore(QStringView typed, QStringView candidate)
{
    if (typed.size() > longestTyped)
        return std::nullopt;
    return score(Typed(typed), candidate);
}

QString completionText(const IdTable &table, const IdMatch &match)
{
    const QString &id = table.entries(match.kind)[match.entry].id;
    return match.kind == IdKind::Ore ? u"ore:"_s + id : id;
}

QList<IdMatch> rankIds(const IdTable &table, BoxKind box, QStringView typedText, qsizetype limit)
{
    if (typedText.isEmpty() || typedText.size() > longestTyped || limit <= 0)
        return {};
    const Typed typed(typedText);
    std::vector<IdMatch> found;
    auto rank = [&](IdKind kind, QStringView prefix) {
        const QList<IdEntry> &entries = table.entries(kind);
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const IdEntry &entry = entries[i];
            std::optional<int> best = score(typed, entry.id);
            // "ore:" is part of what the box receives, so it may be typed too.
            if (!prefix.isEmpty() && typedText.startsWith(prefix, Qt::CaseInsensitive)) {
                if (const std::optional<int> whole = fuzzyScore(typedText.sliced(prefix.size()), entry.id))
                    best = std::max(best.value_or(*whole), *whole);
            }
            if (!entry.name.isEmpty()) {
                if (const std::optional<int> byName = score(typed, entry.name))
                    best = std::max(best.value_or(*byName), *byName);
            }
            if (best)
                found.push_back({kind, i, *best});
        }
    };
    if (box == BoxKind::ItemOrOre) {
        rank(IdKind::Item, {});
        rank(IdKind::Ore, u"ore:");
    } else {
        // The other box kinds take the ID kind of the same name.
        rank(IdKind(box), {});
    }
    auto better = [&table](const IdMatch &a, const IdMatch &b) {
        if (a.score != b.score)
            return a.score > b.score;
        const QString &idA = table.entries(a.kind)[a.entry].id;
        const QString &idB = table.entries(b.kind)[b.entry].id;
        if (idA.size() != idB.size())
            return idA.size() < idB.size();
        if (idA != idB)
            return idA < idB;
        return a.kind < b.kind;
    };
    const auto end = found.begin() + std::min<qsizetype>(limit, qsizetype(found.size()));
    std::partial_sort(found.begin(), end, found.end(), better);
    return QList<IdMatch>(found.begin(), end);
}

} // namespace qm::ids
