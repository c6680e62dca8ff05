// SPDX-License-Identifier: GPL-3.0-or-later
#include "ids/id_check.h"

#include <QSet>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace qm::ids {

namespace {

// Bracket handlers that name no ID of the table's kinds: left alone.
constexpr QStringView otherHandlers[] = {
    u"blockstate",  u"enchantment",  u"potion",     u"biome", u"biometype",   u"aspect",   u"infusion", u"infuse",
    u"creativetab", u"damagesource", u"recipetype", u"mod",   u"ticmaterial", u"tictrait", u"stage",    u"cotfluid"};

bool isOtherHandler(QStringView handler)
{
    for (QStringView other : otherHandlers) {
        if (handler.compare(other, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

struct IdChecker::Known
{
    const IdTable &table;
    std::array<QSet<QString>, idKindCount> ids;
    QSet<QString> itemNames; // items without their meta
    bool itemMetas = false;  // whether the table lists items by meta (a log does, a level.dat does not)

    explicit Known(const IdTable &table)
        : table(table)
    {
        for (IdKind kind : allIdKinds) {
            for (const IdEntry &entry : table.entries(kind))
                ids[size_t(kind)].insert(entry.id);
        }
        for (const IdEntry &entry : table.entries(IdKind::Item)) {
            const qsizetype second = entry.id.indexOf(u':', entry.id.indexOf(u':') + 1);
            itemNames.insert(second < 0 ? entry.id : entry.id.first(second));
            itemMetas = itemMetas || second >= 0;
        }
    }

    bool has(IdKind kind) const { return !ids[size_t(kind)].isEmpty(); }

    // Whether the bracket's content is known; kind is set to what it names, if it names a checked kind.
    std::optional<bool> holds(QStringView inside, IdKind *kind) const
    {
        const qsizetype colon = inside.indexOf(u':');
        if (colon <= 0 || colon == inside.size() - 1)
            return std::nullopt;
        const QStringView handler = inside.first(colon);
        const QStringView rest = inside.sliced(colon + 1);
        static const std::pair<const char16_t *, IdKind> named[] = {
            {u"ore", IdKind::Ore}, {u"block", IdKind::Block},   {u"liquid", IdKind::Fluid},
            {u"gas", IdKind::Gas}, {u"entity", IdKind::Entity},
        };
        for (const auto &[name, namedKind] : named) {
            if (handler.compare(QStringView(name), Qt::CaseInsensitive) == 0) {
                *kind = namedKind;
                if (!has(namedKind))
                    return std::nullopt;
                // A block may carry a meta of its own: only its name is listed.
                QStringView id = rest;
                if (namedKind == IdKind::Block && id.count(u':') == 2)
                    id = id.first(id.lastIndexOf(u':'));
                return ids[size_t(namedKind)].contains(id.toString());
            }
        }
        if (!has(IdKind::Item) || isOtherHandler(handler))
            return std::nullopt;
        *kind = IdKind::Item;
        const QStringView item = handler.compare(u"item", Qt::CaseInsensitive) == 0 ? rest : inside;
        const qsizetype first = item.indexOf(u':');
        if (first <= 0)
            return std::nullopt;
        const qsizetype second = item.indexOf(u':', first + 1);
        const QStringView name = second < 0 ? item : item.first(second);
        if (!itemNames.contains(name.toString()))
            return false;
        if (second < 0 || !itemMetas)
            return true;
        const QStringView meta = item.sliced(second + 1);
        if (meta == u"*" || meta == u"0")
            return true;
        return ids[size_t(IdKind::Item)].contains(item.toString());
    }
};

namespace {

int editDistance(QStringView a, QStringView b, int bound)
{
    std::vector<int> previous(size_t(b.size()) + 1), current(size_t(b.size()) + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        previous[size_t(j)] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        current[0] = int(i);
        int rowBest = current[0];
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int substitution = previous[size_t(j - 1)] + (a[i - 1].toLower() == b[j - 1].toLower() ? 0 : 1);
            current[size_t(j)] = std::min({previous[size_t(j)] + 1, current[size_t(j - 1)] + 1, substitution});
            rowBest = std::min(rowBest, current[size_t(j)]);
        }
        if (rowBest > bound)
            return rowBest; // no better than the best so far
        std::swap(previous, current);
    }
    return previous[size_t(b.size())];
}

// The known ID of this kind nearest to the one written, in the same bracket form.
QString suggestion(const IdTable &table, IdKind kind, QStringView inside)
{
    const qsizetype colon = inside.indexOf(u':');
    const bool bareItem = kind == IdKind::Item && !inside.startsWith(u"item:", Qt::CaseInsensitive);
    const QStringView prefix = bareItem ? QStringView() : inside.first(colon + 1);
    const QStringView written = inside.sliced(prefix.size());
    const QString *best = nullptr;
    int bestDistance = std::numeric_limits<int>::max();
    for (const IdEntry &entry : table.entries(kind)) {
        if (std::abs(entry.id.size() - written.size()) >= bestDistance)
            continue;
        const int distance = editDistance(written, entry.id, bestDistance);
        if (distance < bestDistance || (distance == bestDistance && best && entry.id.size() < best->size())) {
            bestDistance = distance;
            best = &entry.id;
        }
    }
    if (!best)
        return {};
    QString bracket = u"<"_s;
    bracket.append(prefix).append(*best).append(u'>');
    return bracket;
}

} // namespace

IdChecker::IdChecker(const IdTable &table)
    : m_known(std::make_unique<Known>(table))
{}

IdChecker::~IdChecker() = default;

QList<UnknownId> findUnknownIds(const IdTable &table, QStringView script, qsizetype suggested)
{
    if (table.isEmpty())
        return {};
    return IdChecker(table).find(script, suggested);
}

QList<UnknownId> IdChecker::find(QStringView script, qsizetype suggested) const
{
    QList<UnknownId> unknown;
    const Known &known = *m_known;
    const IdTable &table = known.table;
    if (table.isEmpty())
        return unknown;
    int line = 1;
    qsizetype lineStart = 0;
    const qsizetype n = script.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = script[i];
        if (c == u'\n') {
            ++line;
            lineStart = i + 1;
        } else if (c == u'"' || c == u'\'') {
            // A string: up to its closing quote on the same line.
            for (++i; i < n && script[i] != c && script[i] != u'\n'; ++i) {
                if (script[i] == u'\\')
                    ++i;
            }
            if (i < n && script[i] == u'\n')
                --i;
        } else if (c == u'#' || (c == u'/' && i + 1 < n && script[i + 1] == u'/')) {
            while (i + 1 < n && script[i + 1] != u'\n')
                ++i;
        } else if (c == u'/' && i + 1 < n && script[i + 1] == u'*') {
            for (i += 2; i + 1 < n && !(script[i] == u'*' && script[i + 1] == u'/'); ++i) {
                if (script[i] == u'\n') {
                    ++line;
                    lineStart = i + 1;
                }
            }
            ++i;
        } else if (c == u'<') {
            qsizetype end = i + 1;
            while (end < n && end - i < 256 && script[end] != u'>' && script[end] != u'<' && !script[end].isSpace()
                   && script[end] != u'"' && script[end] != u'\'')
                ++end;
            if (end >= n || script[end] != u'>')
                continue;
            const QStringView inside = script.sliced(i + 1, end - i - 1);
            IdKind kind = IdKind::Item;
            const std::optional<bool> held = known.holds(inside, &kind);
            if (held && !*held) {
                UnknownId found{line, int(i - lineStart) + 1, script.sliced(i, end - i + 1).toString(), {}};
                if (unknown.size() < suggested)
                    found.suggestion = suggestion(table, kind, inside);
                unknown.append(std::move(found));
            }
            i = end;
        }
    }
    return unknown;
}

} // namespace qm::ids
