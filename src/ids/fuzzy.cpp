// SPDX-License-Identifier: GPL-3.0-or-later
#include "ids/fuzzy.h"

#include <algorithm>
#include <array>
#include <limits>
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

// Case is ignored, and a space stands for the underscore of an ID (and the other way round).
inline char16_t fold(char16_t c)
{
    if (c < 0x80)
        return (c >= 'A' && c <= 'Z') ? char16_t(c | 0x20) : c == ' ' ? char16_t('_') : c;
    return QChar::toLower(c);
}

inline bool isSeparator(char16_t c)
{
    return c == ':' || c == '_' || c == ' ' || c == '.' || c == '-' || c == '/';
}

inline quint8 bonusAt(QStringView text, qsizetype j)
{
    if (j == 0)
        return bonusBoundary;
    const char16_t before = text[j - 1].unicode();
    if (isSeparator(before))
        return bonusBoundary;
    const char16_t here = text[j].unicode();
    if (before >= 'a' && before <= 'z' && here >= 'A' && here <= 'Z')
        return bonusCamel;
    return 0;
}

inline quint64 maskBit(char16_t folded)
{
    return quint64(1) << (folded & 63);
}

// A candidate as the scorer reads it: folded characters, the bonus of a match at each, and a mask of
// the characters it holds, so that most candidates are turned down without being read.
struct Prepared
{
    const char16_t *folded;
    const quint8 *bonus;
    qsizetype size;
    qsizetype colon; // the first ':' or -1
    quint64 mask;
};

class TextStore
{
public:
    struct Span
    {
        quint32 offset = 0;
        quint16 size = 0;
        qint16 colon = -1;
        quint64 mask = 0;
    };

    Span add(QStringView text)
    {
        Span span;
        span.offset = quint32(m_folded.size());
        span.size = quint16(std::min(text.size(), longestText));
        for (qsizetype j = 0; j < span.size; ++j) {
            const char16_t folded = fold(text[j].unicode());
            m_folded.push_back(folded);
            m_bonus.push_back(bonusAt(text, j));
            span.mask |= maskBit(folded);
            if (folded == ':' && span.colon < 0)
                span.colon = qint16(j);
        }
        return span;
    }

    Prepared at(const Span &span) const
    {
        return {m_folded.data() + span.offset, m_bonus.data() + span.offset, span.size, span.colon, span.mask};
    }

    void clear()
    {
        m_folded.clear();
        m_bonus.clear();
    }

private:
    std::vector<char16_t> m_folded;
    std::vector<quint8> m_bonus;
};

struct Typed
{
    std::array<char16_t, longestTyped> folded;
    qsizetype size = 0;
    quint64 mask = 0;

    explicit Typed(QStringView text)
    {
        size = std::min(text.size(), longestTyped);
        for (qsizetype i = 0; i < size; ++i) {
            folded[size_t(i)] = fold(text[i].unicode());
            mask |= maskBit(folded[size_t(i)]);
        }
    }
};

bool startsWith(const char16_t *text, qsizetype n, const Typed &typed)
{
    return typed.size <= n && std::equal(typed.folded.data(), typed.folded.data() + typed.size, text);
}

// Whether the typed text is a subsequence of the text at all (matches), and its score; but nothing when
// even the best score the text could reach stays below atLeast.
std::optional<int> score(const Typed &typed, const Prepared &text, int atLeast, bool *matches)
{
    *matches = false;
    const qsizetype m = typed.size, n = text.size;
    if (m == 0 || n == 0 || (typed.mask & ~text.mask) != 0)
        return std::nullopt;
    const char16_t *folded = text.folded;
    const quint8 *bonus = text.bonus;
    const char16_t *pattern = typed.folded.data();
    // first[i]: the earliest place typed[i] can match, all before it matched in order; last[i]: the latest
    // place it can match with all after it still matching.
    std::array<qsizetype, longestTyped> first, last;
    {
        qsizetype i = 0;
        for (qsizetype j = 0; j < n && i < m; ++j) {
            if (folded[j] == pattern[i])
                first[size_t(i++)] = j;
        }
        if (i < m)
            return std::nullopt;
        i = m - 1;
        for (qsizetype j = n - 1; j >= 0 && i >= 0; --j) {
            if (folded[j] == pattern[i])
                last[size_t(i--)] = j;
        }
    }
    *matches = true;
    // Typing the beginning of the ID, or of its name after the mod, is the surest sign.
    const int prefix = startsWith(folded, n, typed)
                               || (text.colon >= 0 && startsWith(folded + text.colon + 1, n - text.colon - 1, typed))
                           ? bonusPrefix
                           : 0;
    const int reachable =
        scoreMatch + bonusBoundary * firstCharMultiplier + int(m - 1) * (scoreMatch + bonusBoundary) + prefix;
    if (reachable < atLeast)
        return std::nullopt;
    // best[j]: the best score with the current typed character matched at j; run[j]: the bonus its run
    // started with, carried along consecutive matches. Row i is only defined on first[i]..last[i].
    std::array<int, longestText> rows[4];
    int *best = rows[0].data(), *run = rows[1].data(), *previousBest = rows[2].data(), *previousRun = rows[3].data();
    for (qsizetype j = first[0]; j <= last[0]; ++j) {
        if (folded[j] == pattern[0]) {
            best[j] = scoreMatch + bonus[j] * firstCharMultiplier;
            run[j] = bonus[j];
        } else {
            best[j] = impossible;
        }
    }
    for (qsizetype i = 1; i < m; ++i) {
        std::swap(best, previousBest);
        std::swap(run, previousRun);
        const qsizetype previousFrom = first[size_t(i - 1)], previousTo = last[size_t(i - 1)];
        auto previous = [&](qsizetype k) {
            return k >= previousFrom && k <= previousTo ? previousBest[k] : impossible;
        };
        int gapped = impossible; // the best match of typed[i - 1] before j - 1, less the gap's extension so far
        for (qsizetype j = previousFrom + 1; j <= last[size_t(i)]; ++j) {
            if (j >= previousFrom + 2)
                gapped = std::max(gapped + scoreGapExtension, previous(j - 2));
            if (j < first[size_t(i)])
                continue;
            best[j] = impossible;
            if (folded[j] != pattern[i])
                continue;
            int candidate = impossible;
            int carried = bonus[j];
            if (const int adjacent = previous(j - 1); adjacent > impossible) {
                carried = std::max({int(bonus[j]), previousRun[j - 1], bonusConsecutive});
                candidate = adjacent + scoreMatch + carried;
            }
            if (gapped > impossible) {
                const int afterGap = gapped + scoreGapStart + scoreMatch + bonus[j];
                if (afterGap > candidate) {
                    candidate = afterGap;
                    carried = bonus[j];
                }
            }
            best[j] = candidate;
            run[j] = carried;
        }
    }
    int result = impossible;
    for (qsizetype j = first[size_t(m - 1)]; j <= last[size_t(m - 1)]; ++j)
        result = std::max(result, best[j]);
    if (result <= impossible)
        return std::nullopt;
    return result + prefix;
}

} // namespace

std::optional<int> fuzzyScore(QStringView typed, QStringView candidate)
{
    if (typed.size() > longestTyped)
        return std::nullopt;
    TextStore store;
    const TextStore::Span span = store.add(candidate);
    bool matches = false;
    return score(Typed(typed), store.at(span), impossible, &matches);
}

QString completionText(const IdTable &table, const IdMatch &match, bool bracketed)
{
    const QString &id = table.entries(match.kind)[match.entry].id;
    if (!bracketed)
        return match.kind == IdKind::Ore ? u"ore:"_s + id : id;
    static const char16_t *const handlers[] = {u"<", u"<block:", u"<liquid:", u"<gas:", u"<entity:", u"<ore:"};
    return QString::fromUtf16(handlers[int(match.kind)]) + id + u'>';
}

struct IdRanker::Index
{
    struct Candidate
    {
        IdKind kind;
        qsizetype entry;
        TextStore::Span id;
        TextStore::Span name;
        qsizetype length; // of the completion text
    };
    TextStore texts;
    std::array<std::vector<Candidate>, idKindCount> candidates;

    // The last ranking, narrowed further while the typed text only grows.
    BoxKind lastBox = BoxKind::Item;
    QString lastTyped;
    std::vector<const Candidate *> lastMatched;
};

IdRanker::IdRanker(const IdTable &table)
    : m_table(table)
    , m_index(std::make_unique<Index>())
{
    for (IdKind kind : allIdKinds) {
        const QList<IdEntry> &entries = table.entries(kind);
        std::vector<Index::Candidate> &candidates = m_index->candidates[size_t(kind)];
        candidates.reserve(size_t(entries.size()));
        for (qsizetype i = 0; i < entries.size(); ++i) {
            // Ore names are offered, and matched, with the prefix the box receives.
            const QString text = kind == IdKind::Ore ? u"ore:"_s + entries[i].id : entries[i].id;
            candidates.push_back({kind, i, m_index->texts.add(text), m_index->texts.add(entries[i].name), text.size()});
        }
    }
}

IdRanker::~IdRanker() = default;

QList<IdMatch> IdRanker::rank(BoxKind box, QStringView typedText, qsizetype limit)
{
    Index &index = *m_index;
    if (typedText.isEmpty() || typedText.size() > longestTyped || limit <= 0) {
        index.lastTyped.clear();
        return {};
    }
    const Typed typed(typedText);
    std::vector<const Index::Candidate *> pool;
    // What did not match the beginning of the typed text cannot match all of it.
    const bool narrowing = !index.lastTyped.isEmpty() && index.lastBox == box
                           && typedText.startsWith(index.lastTyped, Qt::CaseInsensitive);
    if (narrowing) {
        pool = std::move(index.lastMatched);
    } else {
        auto addKind = [&](IdKind kind) {
            for (const Index::Candidate &candidate : index.candidates[size_t(kind)])
                pool.push_back(&candidate);
        };
        if (box == BoxKind::ItemOrOre) {
            addKind(IdKind::Item);
            addKind(IdKind::Ore);
        } else {
            // The other box kinds take the ID kind of the same name.
            addKind(IdKind(box));
        }
    }
    struct Found
    {
        const Index::Candidate *candidate;
        int score;
    };
    auto better = [this](const Found &a, const Found &b) {
        if (a.score != b.score)
            return a.score > b.score;
        if (a.candidate->length != b.candidate->length)
            return a.candidate->length < b.candidate->length;
        const QString &idA = m_table.entries(a.candidate->kind)[a.candidate->entry].id;
        const QString &idB = m_table.entries(b.candidate->kind)[b.candidate->entry].id;
        if (idA != idB)
            return idA < idB;
        return a.candidate->kind < b.candidate->kind;
    };
    // The best so far, the worst of them on top; once there are enough, only a text that could beat the
    // worst is scored in full.
    std::vector<Found> kept;
    kept.reserve(size_t(limit) + 1);
    std::vector<const Index::Candidate *> matched;
    for (const Index::Candidate *candidate : pool) {
        const int atLeast = qsizetype(kept.size()) < limit ? impossible : kept.front().score;
        bool byId = false, byName = false;
        std::optional<int> best = score(typed, index.texts.at(candidate->id), atLeast, &byId);
        if (candidate->name.size > 0) {
            if (const std::optional<int> named = score(typed, index.texts.at(candidate->name), atLeast, &byName))
                best = std::max(best.value_or(*named), *named);
        }
        if (byId || byName)
            matched.push_back(candidate);
        if (!best)
            continue;
        const Found here{candidate, *best};
        if (qsizetype(kept.size()) < limit) {
            kept.push_back(here);
            std::push_heap(kept.begin(), kept.end(), better);
        } else if (better(here, kept.front())) {
            std::pop_heap(kept.begin(), kept.end(), better);
            kept.back() = here;
            std::push_heap(kept.begin(), kept.end(), better);
        }
    }
    index.lastBox = box;
    index.lastTyped = typedText.toString();
    index.lastMatched = std::move(matched);

    std::sort_heap(kept.begin(), kept.end(), better);
    QList<IdMatch> result;
    result.reserve(qsizetype(kept.size()));
    for (const Found &found : kept)
        result.append({found.candidate->kind, found.candidate->entry, found.score});
    return result;
}

} // namespace qm::ids
