// SPDX-License-Identifier: GPL-3.0-or-later
#include "statements/catalog_match.h"

using namespace Qt::StringLiterals;

namespace qm::statements {

namespace {

using methods::Parameter;
using methods::Shape;
using methods::Signature;
using methods::ValueKind;

// What a bracket names, by its first name.
enum class Named { Item, Ore, Liquid, Gas, Entity, Block, BlockState, Any, Mod, Other };

// Brackets of CraftTweaker's and the mods' handlers that name no item. GregTech's <metaitem:…> and
// <meta_tile_entity:…> are items: their handlers give an IItemStack.
constexpr const char16_t *otherBrackets[] = {
    u"enchantment", u"potion",       u"creativetab", u"blockmaterial", u"soundtype", u"soundevent", u"biome",
    u"recipemap",   u"damagesource", u"material",    u"entity_type",   u"assembly",  u"cotBlock",
};

Named namedBy(const QString &bracket, const QSet<QString> &modBrackets)
{
    if (bracket == u"ore")
        return Named::Ore;
    if (bracket == u"liquid" || bracket == u"fluid")
        return Named::Liquid;
    if (bracket == u"gas")
        return Named::Gas;
    if (bracket == u"entity")
        return Named::Entity;
    if (bracket == u"block")
        return Named::Block;
    if (bracket == u"blockstate")
        return Named::BlockState;
    if (bracket == u"*")
        return Named::Any;
    if (modBrackets.contains(bracket))
        return Named::Mod;
    for (const char16_t *other : otherBrackets) {
        if (bracket == QStringView(other))
            return Named::Other;
    }
    return Named::Item; // <minecraft:stone>, <item:minecraft:stone>
}

// The receivers ("<ore>") a bracket may stand for.
QStringList receiversOf(const Expression &receiver, const QSet<QString> &modBrackets, bool extended)
{
    if (receiver.form != Form::Bracket)
        return {};
    const Named named = namedBy(receiver.bracket, modBrackets);
    // Something called on an item's bracket first (.withTag(…), .anyDamage()) is an ingredient still.
    if (extended)
        return named == Named::Item ? QStringList{u"<item>"_s, u"<ingredient>"_s} : QStringList();
    switch (named) {
    case Named::Item:
        return {u"<item>"_s, u"<ingredient>"_s};
    case Named::Ore:
        return {u"<ore>"_s, u"<ingredient>"_s};
    case Named::Liquid:
        return {u"<liquid>"_s, u"<ingredient>"_s};
    case Named::Any:
        return {u"<ingredient>"_s};
    case Named::Gas:
        return {u"<gas>"_s};
    case Named::Entity:
        return {u"<entity>"_s};
    case Named::Block:
        return {u"<block>"_s};
    case Named::Mod:
        return {u'<' + receiver.bracket + u'>'};
    default:
        return {};
    }
}

// How well one argument fits one element of the type: -1 not at all; 0 as anything may; 1 where the type takes
// anything (what the argument's form does not tell is best given as written); 2 by its form.
int fitsElement(const methods::Type &type, const Expression &argument, const QSet<QString> &modBrackets)
{
    const ValueKind kind = type.kind;
    const int anything = kind == ValueKind::Raw ? 1 : -1;
    switch (argument.form) {
    case Form::Other:
        return kind == ValueKind::Raw ? 1 : 0;
    case Form::Null:
        return kind == ValueKind::Integer || kind == ValueKind::Decimal || kind == ValueKind::Boolean ? -1 : 0;
    case Form::String:
        return kind == ValueKind::String ? 2 : anything;
    case Form::Integer:
        return kind == ValueKind::Integer || kind == ValueKind::Decimal ? 2 : anything;
    case Form::Decimal:
        return kind == ValueKind::Decimal ? 2 : anything;
    case Form::Boolean:
        return kind == ValueKind::Boolean ? 2 : anything;
    case Form::Function:
        return kind == ValueKind::Raw ? 2 : -1;
    case Form::Array:
    case Form::Grid:
    case Form::Map:
        return anything;
    case Form::Bracket:
        break;
    }
    const Named named = namedBy(argument.bracket, modBrackets);
    // <x> % 50 is a weighted stack, no stack.
    if (argument.chance)
        return kind == ValueKind::WeightedItem && named == Named::Item ? 3 : anything;
    bool fits = false;
    switch (kind) {
    case ValueKind::Item:
    case ValueKind::WeightedItem:
        fits = named == Named::Item;
        break;
    case ValueKind::Ingredient:
        fits = named == Named::Item || named == Named::Ore || named == Named::Liquid || named == Named::Any;
        break;
    case ValueKind::OreEntry:
        fits = named == Named::Ore;
        break;
    case ValueKind::Liquid:
        fits = named == Named::Liquid;
        break;
    case ValueKind::Gas:
        fits = named == Named::Gas;
        break;
    case ValueKind::Entity:
        fits = named == Named::Entity;
        break;
    case ValueKind::Block:
        fits = named == Named::Block;
        break;
    case ValueKind::BlockState:
        fits = named == Named::BlockState;
        break;
    case ValueKind::ModBracket:
        fits = named == Named::Mod && type.bracket.prefix == argument.bracket + u':';
        break;
    case ValueKind::Raw:
        return 1;
    default:
        break;
    }
    return fits ? 2 : -1;
}

int fits(const methods::Type &type, const Expression &argument, const QSet<QString> &modBrackets)
{
    if (argument.form == Form::Other || argument.form == Form::Null)
        return type.shape == Shape::Value || type.shape == Shape::Varargs ? fitsElement(type, argument, modBrackets)
                                                                          : 0;
    switch (type.shape) {
    case Shape::Value:
    case Shape::Varargs:
        return fitsElement(type, argument, modBrackets);
    case Shape::List:
        return argument.form == Form::Array ? 2 : -1;
    case Shape::Grid:
        return argument.form == Form::Grid ? 2 : -1;
    }
    return -1;
}

// The arguments shared out among the parameters, in order; how well their forms fit, or -1.
int fit(const QList<Parameter> &parameters, const QList<Expression> &arguments, CallGiven &given,
        const QSet<QString> &modBrackets)
{
    int score = 0;
    qsizetype next = 0;
    for (const Parameter &parameter : parameters) {
        if (parameter.type.shape == Shape::Varargs) {
            const QList<Expression> rest = arguments.mid(next);
            // An array given for all of them.
            if (rest.size() == 1 && rest[0].form == Form::Array) {
                given.append(rest);
                next = arguments.size();
                continue;
            }
            for (const Expression &argument : rest) {
                const int f = fitsElement(parameter.type, argument, modBrackets);
                if (f < 0)
                    return -1;
                score += f;
            }
            given.append(rest);
            next = arguments.size();
        } else if (next < arguments.size()) {
            const int f = fits(parameter.type, arguments[next], modBrackets);
            if (f < 0)
                return -1;
            score += f;
            given.append({arguments[next++]});
        } else if (parameter.optional) {
            given.append(Given());
        } else {
            return -1;
        }
    }
    return next == arguments.size() ? score : -1;
}

// Links of a signature against links of a statement: the same names, calls where it calls, arguments that fit.
int fitLinks(const QList<methods::Link> &wanted, const QList<Link> &links, CallGiven &given,
             const QSet<QString> &modBrackets)
{
    if (wanted.size() != links.size())
        return -1;
    int score = 0;
    for (qsizetype i = 0; i < links.size(); ++i) {
        if (wanted[i].name != links[i].name || wanted[i].call != links[i].call)
            return -1;
        if (!links[i].call)
            continue;
        const int f = fit(wanted[i].parameters, links[i].arguments, given, modBrackets);
        if (f < 0)
            return -1;
        score += f;
    }
    return score;
}

// The receiver and the links it takes in: "<x>.withTag({…})" for "<x>.withTag({…}).addTooltip(…)".
Expression receiverOver(const Chain &chain, qsizetype links)
{
    Expression receiver = *chain.receiver;
    if (links == 0)
        return receiver;
    Chain taken{chain.receiver, chain.links.mid(0, links)};
    receiver.text = taken.text();
    receiver.begin = receiver.end = -1;
    receiver.form = Form::Other;
    return receiver;
}

// A call on its receiver, the first `absorbed` links taken into the receiver; a setter with its value.
int fitCall(const Signature &signature, const Chain &chain, qsizetype absorbed,
            const std::optional<Expression> &assigned, CallGiven &given, const QSet<QString> &modBrackets)
{
    given.clear();
    if (bool(signature.receiver) != bool(chain.receiver))
        return -1;
    if (chain.receiver)
        given.append({receiverOver(chain, absorbed)});
    int score = fitLinks(signature.links, chain.links.mid(absorbed), given, modBrackets);
    if (score < 0 || bool(signature.assigned) != bool(assigned))
        return -1;
    if (assigned) {
        const int f = fits(signature.assigned->type, *assigned, modBrackets);
        if (f < 0)
            return -1;
        score += f;
        given.append({*assigned});
    }
    return score;
}

// The names a signature begins with, up to its first call: what finds it.
QString keyOf(const Signature &signature)
{
    QString key = signature.receiver ? signature.receiver->name : QString();
    for (const methods::Link &link : signature.links) {
        key += (key.isEmpty() ? QString() : u"."_s) + link.name;
        if (link.call)
            break;
    }
    return key;
}

QString keyOf(const QString &receiver, const QList<Link> &links)
{
    QString key = receiver;
    for (const Link &link : links) {
        key += (key.isEmpty() ? QString() : u"."_s) + link.name;
        if (link.call)
            break;
    }
    return key;
}

// The step of a builder one link (or a setter on the variable) is, and what it gives the step's parameters.
int fitStep(const methods::Builder &builder, const Link &link, const std::optional<Expression> &assigned,
            qsizetype *step, CallGiven &given, const QSet<QString> &modBrackets)
{
    int best = -1;
    for (qsizetype i = 0; i < builder.steps.size(); ++i) {
        const Signature &call = builder.steps[i].call;
        if (call.links.constFirst().name != link.name)
            continue;
        // A step is called on the builder, never on a bracket: its link alone, as a call of its own.
        CallGiven candidate;
        const int score = fitCall(call, Chain{std::nullopt, {link}}, 0, assigned, candidate, modBrackets);
        if (score > best) {
            best = score;
            *step = i;
            given = candidate;
        }
    }
    return best;
}

bool isEnd(const methods::Builder &builder, const Link &link)
{
    return builder.end && link.call && link.name == builder.end->name && link.arguments.isEmpty();
}

// Each use of a step the builder takes once must be alone.
// A step the builder adds to (@Appends) that the statement calls more than once, each time with its elements one by
// one: its calls as one, their elements in order, its later calls gone from the order. Gives the names of the steps
// so joined.
QStringList joinAppended(const methods::Builder &builder, QList<QList<CallGiven>> &steps,
                         QList<methods::StepCall> &order)
{
    QStringList joined;
    for (qsizetype i = 0; i < builder.steps.size(); ++i) {
        QList<CallGiven> &uses = steps[i];
        if (!builder.steps[i].appends || uses.size() < 2)
            continue;
        const bool oneByOne = std::none_of(uses.cbegin(), uses.cend(), [](const CallGiven &use) {
            return use.value(0).size() == 1 && use.value(0).constFirst().form == Form::Array;
        });
        if (!oneByOne)
            continue;
        CallGiven all = uses.constFirst();
        for (qsizetype use = 1; use < uses.size(); ++use)
            all[0] += uses[use].value(0);
        uses = {all};
        order.removeIf([i](const methods::StepCall &call) { return call.step == i && call.use > 0; });
        joined.append(builder.steps[i].call.links.constFirst().name);
    }
    return joined;
}

QString writtenTwice(const methods::Builder &builder, const QList<QList<CallGiven>> &steps)
{
    for (qsizetype i = 0; i < builder.steps.size(); ++i) {
        if (!builder.steps[i].repeatable && steps[i].size() > 1)
            return builder.steps[i].call.links.constFirst().name;
    }
    return {};
}

Found foundAt(const Statement &statement)
{
    Found found;
    found.begin = statement.begin;
    found.end = statement.end;
    found.line = statement.line;
    found.places = statement.places;
    found.comments = statement.comments;
    found.oneLine = statement.oneLine;
    found.uses = statement.uses;
    found.head = statement.head;
    found.headValue = statement.headValue;
    return found;
}

} // namespace

Matcher::Matcher(const methods::Catalog &catalog)
{
    for (const methods::ModFile &mod : catalog.mods) {
        for (auto it = mod.types.cbegin(); it != mod.types.cend(); ++it)
            m_modBrackets.insert(it->prefix.chopped(1));
        for (const methods::Method &method : mod.methods) {
            for (qsizetype overload = 0; overload < method.formCount(); ++overload) {
                const Signature &start = method.builder ? method.builder->start : method.signatures[overload];
                m_entries[keyOf(start)].append({{&mod, &method, overload}, &start});
            }
        }
    }
}

std::optional<Found> Matcher::matchStatement(const Statement &statement) const
{
    const Chain &chain = statement.chain;
    std::optional<Found> best;
    int bestScore = -1;
    const auto consider = [&](const Entry &entry, qsizetype absorbed) {
        const methods::Method &method = *entry.form.method;
        Found found = foundAt(statement);
        found.form = entry.form;
        int score = -1;
        if (!method.builder) {
            score = fitCall(*entry.start, chain, absorbed, statement.assigned, found.given, m_modBrackets);
        } else if ((method.builder->variable.isEmpty() || method.builder->end) && !statement.assigned) {
            // start.step(…).step(…).end(): the start's links, then each a step, the end last. A builder the window
            // keeps in a variable is also written so in one chain, when it has an end (RandomTweaker's JEI
            // recipes are written both ways); it is written back as it was read.
            const methods::Builder &builder = *method.builder;
            const qsizetype startLinks = builder.start.links.size();
            QList<Link> rest = chain.links.mid(absorbed + startLinks);
            if (chain.links.size() < absorbed + startLinks
                || (builder.end && (rest.isEmpty() || !isEnd(builder, rest.last()))))
                return;
            if (builder.end)
                rest.removeLast();
            Chain started{chain.receiver, chain.links.mid(0, absorbed + startLinks)};
            score = fitCall(builder.start, started, absorbed, std::nullopt, found.given, m_modBrackets);
            found.steps.resize(builder.steps.size());
            for (const Link &link : std::as_const(rest)) {
                if (score < 0)
                    return;
                qsizetype step = 0;
                CallGiven given;
                const int f = fitStep(builder, link, std::nullopt, &step, given, m_modBrackets);
                if (f < 0)
                    return;
                score += f;
                found.order.append({step, found.steps[step].size()});
                found.steps[step].append(given);
            }
            found.joined = joinAppended(builder, found.steps, found.order);
            found.twice = writtenTwice(builder, found.steps);
        }
        if (score > bestScore) {
            bestScore = score;
            best = std::move(found);
        }
    };
    if (chain.receiver) {
        for (qsizetype absorbed = 0; absorbed < chain.links.size(); ++absorbed) {
            for (const QString &receiver : receiversOf(*chain.receiver, m_modBrackets, absorbed > 0)) {
                for (const Entry &entry : m_entries.value(keyOf(receiver, chain.links.mid(absorbed))))
                    consider(entry, absorbed);
            }
        }
    } else {
        for (const Entry &entry : m_entries.value(keyOf({}, chain.links)))
            consider(entry, 0);
    }
    return best;
}

// "var name = start;" and the statements on name that follow it, each a step of the builder, the end last.
bool Matcher::matchGroup(const QList<Statement> &statements, qsizetype first, QList<bool> &taken,
                         QList<Found> &found) const
{
    const Statement &declared = statements[first];
    if (declared.chain.receiver)
        return false;
    for (const Entry &entry : m_entries.value(keyOf({}, declared.chain.links))) {
        const methods::Method &method = *entry.form.method;
        if (!method.builder || method.builder->variable.isEmpty())
            continue;
        const methods::Builder &builder = *method.builder;
        Found group = foundAt(declared);
        group.form = entry.form;
        group.variable = declared.declares;
        group.declaration = declared.declaration;
        if (fitCall(builder.start, declared.chain, 0, std::nullopt, group.given, m_modBrackets) < 0)
            continue;
        group.steps.resize(builder.steps.size());
        const qsizetype startLinks = declared.chain.links.size();
        qsizetype last = first;
        bool ended = false;
        int order = declared.order;
        for (qsizetype i = first + 1; i < statements.size() && !ended; ++i) {
            const Statement &statement = statements[i];
            // A statement inside one of them (in a function given to a step) stands in a block of its own.
            if (statement.block != declared.block)
                continue;
            if (statement.order != ++order || statement.head != declared.declares || !statement.declares.isEmpty()
                || statement.chain.links.size() != startLinks + 1)
                break;
            const Link &link = statement.chain.links.constLast();
            if (!statement.assigned && isEnd(builder, link)) {
                ended = true;
            } else {
                qsizetype step = 0;
                CallGiven given;
                if (fitStep(builder, link, statement.assigned, &step, given, m_modBrackets) < 0)
                    break;
                group.order.append({step, group.steps[step].size()});
                group.steps[step].append(given);
            }
            last = i;
        }
        if (builder.end && !ended)
            continue;
        for (qsizetype i = first + 1; i <= last; ++i) {
            const Statement &part = statements[i];
            if (part.block != declared.block)
                continue;
            group.end = part.end;
            group.comments = group.comments || part.comments || part.commentBefore;
            group.oneLine += u' ' + part.oneLine;
            group.uses += part.uses;
            taken[i] = true;
        }
        group.joined = joinAppended(builder, group.steps, group.order);
        group.twice = writtenTwice(builder, group.steps);
        taken[first] = true;
        found.append(std::move(group));
        return true;
    }
    return false;
}

QList<Found> Matcher::find(const Script &script) const
{
    QList<Found> found;
    const QList<Statement> &statements = script.statements;
    QList<bool> taken(statements.size(), false);
    for (qsizetype i = 0; i < statements.size(); ++i) {
        if (taken[i])
            continue;
        const Statement &statement = statements[i];
        if (!statement.declares.isEmpty()) {
            matchGroup(statements, i, taken, found);
            continue;
        }
        if (std::optional<Found> one = matchStatement(statement))
            found.append(std::move(*one));
    }
    return found;
}

const Matcher &builtinMatcher()
{
    static const Matcher matcher(methods::builtinCatalog());
    return matcher;
}

} // namespace qm::statements
