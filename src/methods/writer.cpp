// SPDX-License-Identifier: GPL-3.0-or-later
#include "methods/writer.h"

#include "core/statement.h"

#include <QRegularExpression>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace qm::methods {

namespace {

// Thrown where a box holds what its type cannot take; the statement is not written.
struct Refused
{
    WriteError error;
};

[[noreturn]] void refuse(WriteError::Kind kind, const QString &box, Field field, const QString &typed = {})
{
    WriteError error;
    error.kind = kind;
    error.box = box;
    error.field = field;
    error.typed = typed;
    throw Refused{error};
}

bool isBlank(const QStringList &fields)
{
    return std::all_of(fields.cbegin(), fields.cend(), [](const QString &text) { return text.trimmed().isEmpty(); });
}

bool isGiven(const Value &value)
{
    return std::any_of(value.cbegin(), value.cend(), [](const QStringList &row) { return !isBlank(row); });
}

void checkExpressionText(const QString &text, const QString &box, Field field)
{
    const QList<check::Problem> problems = check::checkExpression(text.toUtf8());
    if (!problems.isEmpty()) {
        WriteError error;
        error.kind = WriteError::Kind::NotExpression;
        error.box = box;
        error.field = field;
        error.typed = text;
        error.problem = problems.constFirst();
        throw Refused{error};
    }
}

QString integerText(const QString &typed, const Type &type, const QString &box, Field field)
{
    static const QRegularExpression decimal(u"^[+-]?\\d+$"_s);
    static const QRegularExpression hex(u"^([+-]?)0[xX]([0-9A-Fa-f]+)$"_s);
    const QString text = typed.trimmed();
    bool ok = false;
    qint64 value = 0;
    QString written;
    if (decimal.match(text).hasMatch()) {
        value = text.toLongLong(&ok);
        written = QString::number(value);
    } else if (const QRegularExpressionMatch match = hex.match(text); match.hasMatch()) {
        value = match.captured(2).toLongLong(&ok, 16);
        if (match.captured(1) == u"-")
            value = -value;
        written = (match.captured(1) == u"-" ? u"-0x"_s : u"0x"_s) + match.captured(2);
    } else {
        refuse(WriteError::Kind::NotInteger, box, field, typed);
    }
    const qint64 low = field == Field::Amount ? 1 : type.low;
    const qint64 high = field == Field::Amount ? std::numeric_limits<qint32>::max() : type.high;
    if (!ok || value < low || value > high) {
        WriteError error;
        error.kind = WriteError::Kind::OutOfRange;
        error.box = box;
        error.field = field;
        error.typed = typed;
        error.low = low;
        error.high = high;
        throw Refused{error};
    }
    return written;
}

QString decimalText(const QString &typed, const QString &box, Field field)
{
    static const QRegularExpression number(u"^([+-]?)(\\d*)(\\.(\\d*))?$"_s);
    const QString text = typed.trimmed();
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch() || (match.captured(2).isEmpty() && match.captured(4).isEmpty()))
        refuse(WriteError::Kind::NotNumber, box, field, typed);
    // ZenScript writes a number with digits on both sides of its point, or none.
    QString written = match.captured(1) == u"-" ? u"-"_s : QString();
    written += match.captured(2).isEmpty() ? u"0"_s : match.captured(2);
    if (!match.captured(4).isEmpty())
        written += u'.' + match.captured(4);
    return written;
}

// A name that stands inside a bracket: no blanks, nothing that ends the bracket or the statement.
bool isBracketName(const QString &name, ValueKind kind)
{
    if (name.isEmpty())
        return false;
    for (const QChar c : name) {
        if (c.isSpace() || QStringView(u"<>()[]{}\"';").contains(c) || (c == u',' && kind != ValueKind::BlockState))
            return false;
    }
    return true;
}

// "mod:name": what an item, a block or an entity is named by.
bool isModName(const QString &name)
{
    const qsizetype colon = name.indexOf(u':');
    return colon > 0 && colon + 1 < name.size() && name[colon + 1] != u':';
}

struct Bracketed
{
    QString text;
    bool expression = false; // typed whole by the user
    bool tagged = false;     // an item, which may carry NBT
};

// The bracket of an ID as typed: with or without its "<...>", with or without its kind's prefix, written once.
Bracketed bracketOf(const Type &type, const QString &typed, const QString &box)
{
    const QString text = typed.trimmed();
    if (text.startsWith(u'<')) {
        const bool whole = text.endsWith(u'>') && text.indexOf(u'>') == text.size() - 1;
        if (!whole) {
            checkExpressionText(text, box, Field::Id);
            return {text, true, true};
        }
    }
    const QString &prefix = type.bracket.prefix;
    // The brackets typed around the name go, and with them the kind they name: the statement writes both, as
    // every window does (bracketBody). The kind typed without them goes too.
    QString name = bracketBody(text, QStringView(prefix).chopped(prefix.isEmpty() ? 0 : 1)).trimmed();
    if (!prefix.isEmpty() && name.startsWith(prefix))
        name = name.sliced(prefix.size());
    bool ok = isBracketName(name, type.kind);
    bool tagged = false;
    switch (type.kind) {
    case ValueKind::Item:
    case ValueKind::WeightedItem:
        ok = ok && isModName(name) && !name.startsWith(u"ore:");
        tagged = true;
        break;
    case ValueKind::Ingredient:
        ok = ok && (name == u"*" || isModName(name));
        tagged = name != u"*" && !name.startsWith(u"ore:");
        break;
    case ValueKind::Entity:
    case ValueKind::Block:
    case ValueKind::BlockState:
        ok = ok && isModName(name);
        break;
    case ValueKind::OreEntry:
        ok = ok && !name.contains(u':');
        break;
    default:
        break;
    }
    if (!ok)
        refuse(WriteError::Kind::NotId, box, Field::Id, typed);
    return {u'<' + prefix + name + u'>', false, tagged};
}

// One element of the type from its fields' texts; empty when nothing is given.
QString elementText(const Type &type, const QList<Field> &fields, const QStringList &texts, const QString &box)
{
    if (isBlank(texts))
        return {};
    const auto text = [&](Field field) {
        const qsizetype i = fields.indexOf(field);
        return i < 0 ? QString() : texts.value(i).trimmed();
    };
    switch (fields.constFirst()) {
    case Field::Text: {
        QString typed = texts.value(0);
        if (typed.size() >= 2 && typed.startsWith(u'"') && typed.endsWith(u'"'))
            typed = typed.sliced(1, typed.size() - 2);
        return u'"' + zenStringBody(typed) + u'"';
    }
    case Field::Integer:
        return integerText(texts.value(0), type, box, Field::Integer);
    case Field::Decimal:
        return decimalText(texts.value(0), box, Field::Decimal);
    case Field::Flag:
        if (text(Field::Flag) != u"true" && text(Field::Flag) != u"false")
            refuse(WriteError::Kind::NotExpression, box, Field::Flag, texts.value(0));
        return text(Field::Flag);
    case Field::Expression:
        checkExpressionText(texts.value(0), box, Field::Expression);
        return texts.value(0);
    default:
        break;
    }
    if (text(Field::Id).isEmpty())
        refuse(WriteError::Kind::Missing, box, Field::Id);
    if (text(Field::Id) == u"null" && type.shape == Shape::Grid)
        return u"null"_s;
    const Bracketed bracket = bracketOf(type, text(Field::Id), box);
    const bool decorated = !text(Field::Tag).isEmpty() || !text(Field::Amount).isEmpty();
    QString written = bracket.expression && decorated ? u'(' + bracket.text + u')' : bracket.text;
    if (const QString tag = text(Field::Tag); !tag.isEmpty()) {
        if (!bracket.tagged)
            refuse(WriteError::Kind::TagOnOre, box, Field::Tag, tag);
        const QString map = tag.startsWith(u'{') ? tag : u'{' + tag + u'}';
        checkExpressionText(map, box, Field::Tag);
        written += u".withTag("_s + map + u')';
    }
    if (const QString amount = text(Field::Amount); !amount.isEmpty())
        written += u'*' + integerText(amount, type, box, Field::Amount);
    if (const QString chance = text(Field::Chance); !chance.isEmpty())
        written += u" % "_s + decimalText(chance, box, Field::Chance);
    return written;
}

// A grid's rows of cells, trimmed to the rows and columns that hold anything: [[a,null],[null,b]].
QString gridText(const Parameter &parameter, const Value &value)
{
    const QList<Field> cell = fieldsOf(parameter.type);
    qsizetype top = value.size();
    qsizetype bottom = -1;
    qsizetype left = std::numeric_limits<qsizetype>::max();
    qsizetype right = -1;
    for (qsizetype row = 0; row < value.size(); ++row) {
        for (qsizetype column = 0; column < value[row].size(); ++column) {
            const QString text = value[row][column].trimmed();
            if (text.isEmpty() || text == u"null")
                continue;
            top = std::min(top, row);
            bottom = std::max(bottom, row);
            left = std::min(left, column);
            right = std::max(right, column);
        }
    }
    QStringList rows;
    for (qsizetype row = top; row <= bottom; ++row) {
        QStringList cells;
        for (qsizetype column = left; column <= right; ++column) {
            const QString box = u"%1[%2][%3]"_s.arg(parameter.name).arg(row + 1).arg(column + 1);
            const QString written = elementText(parameter.type, cell, {value[row].value(column)}, box);
            cells.append(written.isEmpty() ? u"null"_s : written);
        }
        rows.append(u'[' + cells.join(u',') + u']');
    }
    return u'[' + rows.join(u',') + u']';
}

// The parameter's value as an argument; empty when nothing is given.
QString valueText(const Parameter &parameter, const Value &value, const QString &box, bool receiver = false)
{
    if (!isGiven(value))
        return {};
    const QList<Field> fields = fieldsOf(parameter.type, receiver);
    if (parameter.type.shape == Shape::Grid)
        return gridText(parameter, value);
    if (parameter.type.shape == Shape::Value)
        return elementText(parameter.type, fields, value.constFirst(), box);
    QStringList elements;
    for (qsizetype row = 0; row < value.size(); ++row) {
        const QString element = elementText(parameter.type, fields, value[row], u"%1[%2]"_s.arg(box).arg(row + 1));
        if (!element.isEmpty())
            elements.append(element);
    }
    const QString joined = elements.join(u',');
    return parameter.type.shape == Shape::Varargs ? joined : u'[' + joined + u']';
}

QString boxName(const QString &prefix, const Parameter &parameter)
{
    return prefix.isEmpty() ? parameter.name : prefix + u'.' + parameter.name;
}

// The arguments of one call. values is consumed from its front.
QString argumentsText(const QList<Parameter> &parameters, QList<Value> &values, const QString &prefix)
{
    QStringList texts;
    for (const Parameter &parameter : parameters)
        texts.append(valueText(parameter, values.isEmpty() ? Value() : values.takeFirst(), boxName(prefix, parameter)));
    qsizetype last = -1;
    for (qsizetype i = 0; i < parameters.size(); ++i) {
        if (!texts[i].isEmpty() || !parameters[i].optional)
            last = i;
    }
    QStringList arguments;
    for (qsizetype i = 0; i <= last; ++i) {
        const Parameter &parameter = parameters[i];
        if (!texts[i].isEmpty())
            arguments.append(texts[i]);
        else if (parameter.optional)
            arguments.append(parameter.leftOutValue());
        else
            refuse(WriteError::Kind::Missing, boxName(prefix, parameter), fieldsOf(parameter.type).constFirst());
    }
    return arguments.join(u',');
}

// The links of a chain, each call with its arguments; a setter's property and value.
QString chainText(const Signature &signature, QList<Value> &values, const QString &prefix)
{
    QStringList parts;
    if (signature.receiver) {
        const Parameter &receiver = *signature.receiver;
        const QString text = valueText(receiver, values.isEmpty() ? Value() : values.takeFirst(), receiver.name, true);
        if (text.isEmpty())
            refuse(WriteError::Kind::Missing, receiver.name, Field::Id);
        parts.append(text);
    }
    for (const Link &link : signature.links)
        parts.append(link.call ? link.name + u'(' + argumentsText(link.parameters, values, prefix) + u')' : link.name);
    QString text = parts.join(u'.');
    if (signature.assigned) {
        const QString value = valueText(*signature.assigned, values.isEmpty() ? Value() : values.takeFirst(),
                                        boxName(prefix, *signature.assigned));
        if (value.isEmpty())
            refuse(WriteError::Kind::Missing, boxName(prefix, *signature.assigned),
                   fieldsOf(signature.assigned->type).constFirst());
        text += u" = "_s + value;
    }
    return text;
}

bool isUseGiven(const Step &step, const QList<Value> &use)
{
    if (step.call.parameters().isEmpty())
        return true;
    return std::any_of(use.cbegin(), use.cend(), isGiven);
}

} // namespace

namespace {

// The one field of a value the window takes whole: a text, a number, a flag, an expression.
std::optional<Field> wholeField(ValueKind kind)
{
    switch (kind) {
    case ValueKind::String:
        return Field::Text;
    case ValueKind::Integer:
        return Field::Integer;
    case ValueKind::Decimal:
        return Field::Decimal;
    case ValueKind::Boolean:
        return Field::Flag;
    case ValueKind::Raw:
        return Field::Expression;
    default:
        return std::nullopt;
    }
}

} // namespace

QList<Field> fieldsOf(const Type &type, bool receiver)
{
    if (const std::optional<Field> whole = wholeField(type.kind))
        return {*whole};
    // A grid's cell is an ID alone.
    if (type.shape == Shape::Grid)
        return {Field::Id};
    QList<Field> fields{Field::Id};
    switch (type.kind) {
    case ValueKind::Item:
    case ValueKind::Ingredient:
        fields += {Field::Amount, Field::Tag};
        break;
    case ValueKind::WeightedItem:
        fields += {Field::Amount, Field::Chance};
        break;
    case ValueKind::Liquid:
    case ValueKind::Gas:
        fields += Field::Amount;
        break;
    case ValueKind::ModBracket:
        if (type.bracket.amount)
            fields += Field::Amount;
        break;
    default:
        break;
    }
    if (receiver)
        fields.removeAll(Field::Amount);
    return fields;
}

Written writeStatement(const Signature &signature, const QList<Value> &values)
{
    QList<Value> remaining = values;
    try {
        return {chainText(signature, remaining, {}) + u";\r\n"_s, std::nullopt};
    } catch (const Refused &refused) {
        return {{}, refused.error};
    }
}

Written writeBuilder(const Builder &builder, const QList<Value> &start, const QList<StepUses> &steps,
                     const QString &variable, const QString &declaration, const QList<StepCall> &order)
{
    try {
        QList<Value> remaining = start;
        const QString started = chainText(builder.start, remaining, {});
        // Each given use's call, by step and use; an empty text for a use not given.
        QList<QStringList> written(builder.steps.size());
        for (qsizetype i = 0; i < builder.steps.size(); ++i) {
            const Step &step = builder.steps[i];
            const StepUses uses = steps.value(i);
            written[i].resize(uses.size());
            bool given = false;
            for (qsizetype use = 0; use < uses.size(); ++use) {
                if (!isUseGiven(step, uses[use]))
                    continue;
                const QString name = step.call.links.constFirst().name;
                const QString prefix = step.repeatable ? u"%1[%2]"_s.arg(name).arg(use + 1) : name;
                QList<Value> values = uses[use];
                written[i][use] = chainText(step.call, values, prefix);
                given = true;
            }
            if (step.required && !given) {
                const QList<Parameter> parameters = step.call.parameters();
                const Parameter *first = parameters.isEmpty() ? nullptr : &parameters.constFirst();
                refuse(WriteError::Kind::Missing,
                       first ? boxName(step.call.links.constFirst().name, *first) : step.call.text(),
                       first ? fieldsOf(first->type).constFirst() : Field::Flag);
            }
        }
        QStringList calls;
        const auto take = [&](qsizetype step, qsizetype use) {
            if (step < 0 || step >= written.size() || use < 0 || use >= written[step].size())
                return;
            QString &call = written[step][use];
            if (!call.isEmpty())
                calls.append(std::exchange(call, QString()));
        };
        for (const StepCall &call : order)
            take(call.step, call.use);
        for (qsizetype i = 0; i < written.size(); ++i) {
            for (qsizetype use = 0; use < written[i].size(); ++use)
                take(i, use);
        }
        if (builder.end)
            calls.append(builder.end->text());
        if (variable.isEmpty())
            return {started + u'.' + calls.join(u'.') + u";\r\n"_s, std::nullopt};
        QString text = declaration.isEmpty() ? u"var %1 = %2;\r\n"_s.arg(variable, started)
                                             : u"%1 = %2;\r\n"_s.arg(declaration, started);
        for (const QString &call : std::as_const(calls))
            text += variable + u'.' + call + u";\r\n"_s;
        return {text, std::nullopt};
    } catch (const Refused &refused) {
        return {{}, refused.error};
    }
}

} // namespace qm::methods
