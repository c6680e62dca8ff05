// SPDX-License-Identifier: GPL-3.0-or-later
#include "ids/id_check.h"

#include "ids/nearest.h"

#include <QHash>
#include <QSet>

#include <array>
#include <mutex>

using namespace Qt::StringLiterals;

namespace qm::ids {

namespace {

// Bracket handlers whose names are no ID of the table: CraftTweaker's own (potion to damageSource), then the
// mods' (GregTech's metaitem to material, MultiblockTweaker's mte_ability, ContentTweaker's blockmaterial to
// cotfluid and its material parts, Multiblocked's definition, Thaumcraft's aspect, Tinkers' materials and traits,
// Astral Sorcery's constellation, PackMode's packmode, Mekanism's infusion types, Requious Frakto's assemblies,
// and others' particles, metastates, stages).
constexpr QStringView otherHandlers[] = {
    u"potion",      u"potiontype",    u"biome",       u"biometypes",       u"biometype",  u"enchantment",
    u"creativetab", u"damagesource",  u"metaitem",    u"meta_tile_entity", u"recipemap",  u"material",
    u"mte_ability", u"blockmaterial", u"soundtype",   u"soundevent",       u"cotpotion",  u"cotfluid",
    u"definition",  u"aspect",        u"ticmaterial", u"tictrait",         u"ticontrait", u"constellation",
    u"packmode",    u"infusion",      u"infuse",      u"recipetype",       u"mod",        u"stage",
    u"particle",    u"metastate",     u"assembly",    u"materialpart",
};

bool isOtherHandler(QStringView handler)
{
    for (QStringView other : otherHandlers) {
        if (handler.compare(other, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool is(QStringView handler, QStringView name)
{
    return handler.compare(name, Qt::CaseInsensitive) == 0;
}

// What a bracket asks the table for.
struct Question
{
    IdKind kind = IdKind::Item;
    QStringView prefix;  // what the suggestion keeps in front: "ore:", "item:", or nothing
    QStringView written; // what is looked up and what the suggestion replaces
};

} // namespace

struct IdChecker::Known
{
    const IdTable &table;
    std::array<QSet<QString>, idKindCount> ids;
    QSet<QString> itemNames;  // items without their meta
    bool itemMetas = false;   // whether the table lists items by meta (a log does, a level.dat does not)
    QSet<QString> namespaces; // of every item, block and entity, and the mods the table lists

    // The nearest IDs, gathered the first time a kind is asked for, and each written ID's nearest.
    mutable std::array<std::once_flag, idKindCount> nearestBuilt;
    mutable std::array<std::unique_ptr<NearestIds>, idKindCount> nearest;
    mutable std::mutex nearestMutex;
    mutable std::array<QHash<QString, qsizetype>, idKindCount> nearestOf;

    explicit Known(const IdTable &table)
        : table(table)
    {
        for (IdKind kind : allIdKinds) {
            for (const IdEntry &entry : table.entries(kind)) {
                ids[size_t(kind)].insert(entry.id);
                if (kind == IdKind::Item || kind == IdKind::Block || kind == IdKind::Entity) {
                    const qsizetype colon = entry.id.indexOf(u':');
                    if (colon > 0)
                        namespaces.insert(entry.id.first(colon));
                }
            }
        }
        for (const QString &mod : table.mods)
            namespaces.insert(mod);
        for (const IdEntry &entry : table.entries(IdKind::Item)) {
            const qsizetype second = entry.id.indexOf(u':', entry.id.indexOf(u':') + 1);
            itemNames.insert(second < 0 ? entry.id : entry.id.first(second));
            itemMetas = itemMetas || second >= 0;
        }
    }

    bool has(IdKind kind) const { return !ids[size_t(kind)].isEmpty(); }
    bool holds(IdKind kind, QStringView id) const { return ids[size_t(kind)].contains(id.toString()); }

    // An item as a bare bracket or after "item:" names it: the game finds it among items, or blocks.
    bool holdsItem(QStringView item) const
    {
        const qsizetype first = item.indexOf(u':');
        const qsizetype second = item.indexOf(u':', first + 1);
        const QStringView name = second < 0 ? item : item.first(second);
        if (!itemNames.contains(name.toString()))
            return holds(IdKind::Block, name);
        if (second < 0 || !itemMetas)
            return true;
        const QStringView meta = item.sliced(second + 1);
        return meta == u"*" || meta == u"0" || holds(IdKind::Item, item);
    }

    // Whether the bracket's content is known: nothing when the table cannot tell, or the bracket names no ID
    // of it. question says what was asked; unknownMod is set when the namespace is no mod of the pack's.
    std::optional<bool> check(QStringView inside, Question *question, bool *unknownMod) const
    {
        const qsizetype colon = inside.indexOf(u':');
        if (colon <= 0 || colon == inside.size() - 1)
            return std::nullopt;
        const QStringView handler = inside.first(colon);
        const QStringView rest = inside.sliced(colon + 1);
        const auto ask = [&](IdKind kind, QStringView written) -> std::optional<bool> {
            *question = {kind, inside.first(colon + 1), written};
            if (!has(kind))
                return std::nullopt;
            return holds(kind, written);
        };
        if (is(handler, u"ore"))
            return rest.contains(u'*') ? std::nullopt : ask(IdKind::Ore, rest);
        if (is(handler, u"liquid") || is(handler, u"fluid"))
            return ask(IdKind::Fluid, rest);
        if (is(handler, u"gas"))
            return ask(IdKind::Gas, rest);
        if (is(handler, u"entity"))
            return ask(IdKind::Entity, rest);
        if (is(handler, u"block")) {
            // A block may carry a meta of its own: only its name is listed.
            const std::optional<bool> known = ask(IdKind::Block, rest);
            if (known && !*known && rest.count(u':') == 2)
                return holds(IdKind::Block, rest.first(rest.lastIndexOf(u':')));
            return known;
        }
        if (is(handler, u"blockstate")) {
            // "<blockstate:mod:name:property=value,...>"; a name without its mod is Minecraft's.
            const qsizetype second = rest.indexOf(u':');
            const qsizetype third = second < 0 ? -1 : rest.indexOf(u':', second + 1);
            const QStringView name = third < 0 ? rest : rest.first(third);
            if (second < 0) {
                *question = {IdKind::Block, inside.first(colon + 1), name};
                return has(IdKind::Block) ? std::optional<bool>(holds(IdKind::Block, QString(u"minecraft:"_s + name)))
                                          : std::nullopt;
            }
            return ask(IdKind::Block, name);
        }
        if (isOtherHandler(handler))
            return std::nullopt;
        const bool prefixed = is(handler, u"item");
        const QStringView item = prefixed ? rest : inside;
        const qsizetype first = item.indexOf(u':');
        if (first <= 0 || first == item.size() - 1)
            return std::nullopt;
        *question = {IdKind::Item, prefixed ? inside.first(colon + 1) : QStringView(), item};
        if (!has(IdKind::Item) && !has(IdKind::Block))
            return std::nullopt;
        if (!namespaces.contains(item.first(first).toString())) {
            *unknownMod = true;
            return false;
        }
        if (!has(IdKind::Item))
            return std::nullopt;
        return holdsItem(item);
    }

    // The known ID of this kind nearest to the one written, in the same bracket form.
    QString suggestion(const Question &question) const
    {
        const size_t kind = size_t(question.kind);
        std::call_once(nearestBuilt[kind],
                       [&] { nearest[kind] = std::make_unique<NearestIds>(table.entries(question.kind)); });
        const QString written = question.written.toString();
        qsizetype found = -1;
        {
            const std::lock_guard lock(nearestMutex);
            const auto cached = nearestOf[kind].constFind(written);
            if (cached != nearestOf[kind].cend())
                found = *cached;
        }
        if (found < 0) {
            found = nearest[kind]->nearest(written);
            const std::lock_guard lock(nearestMutex);
            nearestOf[kind].insert(written, found);
        }
        if (found < 0)
            return {};
        QString bracket = u"<"_s;
        bracket.append(question.prefix).append(table.entries(question.kind)[found].id).append(u'>');
        return bracket;
    }
};

IdChecker::IdChecker(const IdTable &table)
    : m_known(std::make_unique<Known>(table))
{}

IdChecker::~IdChecker() = default;

bool IdChecker::hasMod(QStringView mod) const
{
    return m_known->namespaces.contains(mod.toString());
}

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
    if (known.table.isEmpty())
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
            Question question;
            bool unknownMod = false;
            const std::optional<bool> held = known.check(inside, &question, &unknownMod);
            if (held && !*held) {
                UnknownId found{line, int(i - lineStart) + 1, script.sliced(i, end - i + 1).toString(),
                                {},   question.kind,          unknownMod};
                if (!unknownMod && unknown.size() < suggested)
                    found.suggestion = known.suggestion(question);
                unknown.append(std::move(found));
            }
            i = end;
        }
    }
    return unknown;
}

} // namespace qm::ids
