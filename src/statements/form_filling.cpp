// SPDX-License-Identifier: GPL-3.0-or-later
#include "statements/form_filling.h"

#include "check/tokens.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qm::statements {

namespace {

using check::ScriptToken;
using methods::Field;
using methods::Parameter;
using methods::Shape;
using methods::Signature;
using methods::Value;
using methods::ValueKind;
using TokenType = ScriptToken::Type;

// The tokens of a piece of script, with its bytes.
struct Tokens
{
    // The tokens' begin and size are offsets into the UTF-8 bytes, not into the QString, so the
    // bytes are kept next to them. The list is made from the member bytes, which must therefore
    // stay declared before it.
    explicit Tokens(const QString &text)
        : bytes(text.toUtf8())
        , list(check::scriptTokens(bytes))
    {}
    QByteArray bytes;
    QList<ScriptToken> list;

    qsizetype count() const { return list.size() - 1; } // without the end
    QByteArrayView at(qsizetype i) const
    {
        // An index past the end is held at the last token, the end. Callers can so look ahead (i +
        // 1, i + 2) without checking the length first.
        const ScriptToken &t = list[std::min(i, list.size() - 1)];
        return QByteArrayView(bytes).sliced(t.begin, t.size);
    }
    TokenType type(qsizetype i) const { return list[std::min(i, list.size() - 1)].type; }
    bool is(qsizetype i, const char *symbol) const
    {
        return type(i) == TokenType::Symbol && at(i) == QByteArrayView(symbol);
    }
    // The bytes from the start of token first to the start of token last, as text.
    QString between(qsizetype first, qsizetype last) const
    {
        // Token last itself is left out, and the blanks before it are trimmed off: in "<a:b >",
        // from the token after "<" to the ">" it gives "a:b".
        const qsizetype begin = list[first].begin;
        return QString::fromUtf8(QByteArrayView(bytes).sliced(begin, list[last].begin - begin)).trimmed();
    }
    // The token that closes the bracket opened at i.
    qsizetype closing(qsizetype i) const
    {
        // One depth serves the three kinds of brackets. In "f(a[0])", from the "(" at 1, the depth
        // goes 1, 2 at "[", 1 at "]" and 0 at ")", so the result is 6. A bracket that is not
        // closed gives -1.
        int depth = 0;
        for (; i < count(); ++i) {
            if (is(i, "(") || is(i, "[") || is(i, "{"))
                ++depth;
            else if ((is(i, ")") || is(i, "]") || is(i, "}")) && --depth == 0)
                return i;
        }
        return -1;
    }
};

// The parts of one bracketed value the writer takes: <id>.withTag(tag)*amount % chance.
struct Bracketed
{
    QString id;
    QString tag;
    QString amount;
    QString chance;
};

// Reads the parts in one fixed order, each one after the ID optional:
// "<minecraft:dye:4>.withTag({a: 1})*3 % 50" gives the ID "minecraft:dye:4", the tag "{a: 1}", the
// amount "3" and the chance "50". A part that is not written stays empty.
std::optional<Bracketed> bracketedOf(const QString &text)
{
    const Tokens tokens(text);
    if (!tokens.is(0, "<"))
        return std::nullopt;
    qsizetype close = 1;
    while (close < tokens.count() && !tokens.is(close, ">"))
        ++close;
    // Neither a "<" without its ">" nor an empty "<>" names anything.
    if (close >= tokens.count() || close == 1)
        return std::nullopt;
    Bracketed parts;
    parts.id = tokens.between(1, close);
    qsizetype i = close + 1;
    if (tokens.is(i, ".") && tokens.at(i + 1) == "withTag" && tokens.is(i + 2, "(")) {
        const qsizetype end = tokens.closing(i + 2);
        // The "(" stands at i + 2, so an end at i + 3 is a withTag() without an argument. An empty
        // tag would look the same as no tag at all and be lost when written again.
        if (end < 0 || end == i + 3)
            return std::nullopt;
        parts.tag = tokens.between(i + 3, end);
        i = end + 1;
    }
    // Only a literal number is taken. For "<a>*n", i stays at the "*" and the check of the count
    // below refuses the whole text.
    if (tokens.is(i, "*") && tokens.type(i + 1) == TokenType::Integer) {
        parts.amount = QString::fromUtf8(tokens.at(i + 1));
        i += 2;
    }
    if (tokens.is(i, "%") && (tokens.type(i + 1) == TokenType::Integer || tokens.type(i + 1) == TokenType::Decimal)) {
        parts.chance = QString::fromUtf8(tokens.at(i + 1));
        i += 2;
    }
    // Every token has to be used up: "<a>*2*3" has 7 tokens, but reading stops at 5, the second
    // "*". Without this check the rest would be dropped silently.
    if (i != tokens.count())
        return std::nullopt;
    return parts;
}

// The elements of "[a, b, c]", a comma after the last one allowed.
std::optional<QStringList> elementsOf(const QString &text)
{
    const Tokens tokens(text);
    // The first bracket must close at the very last token. "[a] + [b]" begins and ends like a
    // list, but its first bracket closes at 2 and not at 6.
    if (!tokens.is(0, "[") || tokens.closing(0) != tokens.count() - 1)
        return std::nullopt;
    qsizetype last = tokens.count() - 1; // the "]"
    if (last >= 1 && tokens.is(last - 1, ","))
        --last;
    // An empty list is a value with no elements, not a failure, and there are no arguments to
    // read. With a comma after the last element, "[a, b,]", last has moved from 5 to 4, so only
    // "a, b" is read below.
    if (last == 1)
        return QStringList();
    const std::optional<QList<Expression>> arguments = readArguments(tokens.between(1, last));
    if (!arguments)
        return std::nullopt;
    QStringList elements;
    for (const Expression &argument : *arguments)
        elements.append(argument.text);
    return elements;
}

// A bracket's name as the ID box takes it: without the prefix its type writes.
QString idOf(const methods::Type &type, QString id)
{
    // The type's own prefix is tried first. A liquid may also be spelled with "fluid:", so
    // "fluid:water" goes into the box as "water".
    const QString &prefix = type.bracket.prefix;
    if (!prefix.isEmpty() && id.startsWith(prefix))
        return id.sliced(prefix.size());
    if (type.kind == ValueKind::Liquid && id.startsWith(u"fluid:"))
        return id.sliced(6);
    return id;
}

// The texts of one element's fields; nothing where its fields cannot say it.
std::optional<QStringList> fieldsFor(const methods::Type &type, const QList<Field> &fields, const QString &text)
{
    const Tokens tokens(text);
    // A box for a plain value takes a single literal token. "1 + 2" has three tokens, so an
    // integer box refuses it and the caller gives it as an expression.
    const bool alone = tokens.count() == 1;
    switch (fields.constFirst()) {
    case Field::Text:
        // The box holds the string's value, without its quotes, where the other boxes hold the
        // token as it is written.
        if (alone && tokens.type(0) == TokenType::String)
            return QStringList{stringValue(text.trimmed())};
        return std::nullopt;
    case Field::Integer:
        if (alone && tokens.type(0) == TokenType::Integer)
            return QStringList{text.trimmed()};
        return std::nullopt;
    case Field::Decimal:
        // A whole number fits a decimal box too, while the integer box above refuses a decimal.
        if (alone && (tokens.type(0) == TokenType::Integer || tokens.type(0) == TokenType::Decimal))
            return QStringList{text.trimmed()};
        return std::nullopt;
    case Field::Flag:
        if (alone && (tokens.at(0) == "true" || tokens.at(0) == "false"))
            return QStringList{text.trimmed()};
        return std::nullopt;
    case Field::Expression:
        // An expression box takes any text, so this case never fails.
        return QStringList{text};
    default:
        break;
    }
    // A grid's empty cell.
    if (type.shape == Shape::Grid && alone && tokens.at(0) == "null")
        return QStringList{QString()};
    // One text for each field, in the order of the fields. A field for which the bracket has no
    // part stays empty.
    QStringList texts(fields.size());
    const std::optional<Bracketed> parts = bracketedOf(text);
    // A part that is written but has no box would vanish, so it makes the element unfit: "<a>*3"
    // is refused where the fields have no Amount. A box without a part is no obstacle.
    const bool held = parts && (parts->tag.isEmpty() || fields.contains(Field::Tag))
                      && (parts->amount.isEmpty() || fields.contains(Field::Amount))
                      && (parts->chance.isEmpty() || fields.contains(Field::Chance));
    if (held) {
        for (qsizetype i = 0; i < fields.size(); ++i) {
            switch (fields[i]) {
            case Field::Id:
                texts[i] = idOf(type, parts->id);
                break;
            case Field::Tag:
                texts[i] = parts->tag;
                break;
            case Field::Amount:
                texts[i] = parts->amount;
                break;
            case Field::Chance:
                texts[i] = parts->chance;
                break;
            default:
                break;
            }
        }
        return texts;
    }
    // Anything more than a bracket and what the boxes hold (a call on it, arithmetic) is no ID.
    return std::nullopt;
}

// The value of one parameter from what it is given; nothing where the form cannot hold it.
std::optional<Value> valueFor(const Parameter &parameter, const Given &given, bool receiver)
{
    // Left out and impossible are different results: an empty Value says that nothing is given,
    // std::nullopt that the boxes cannot hold what is given.
    if (given.isEmpty())
        return Value();
    const methods::Type &type = parameter.type;
    const QList<Field> fields = methods::fieldsOf(type, receiver);
    // A raw parameter that is not varargs is one expression whatever its shape, so its text is not
    // taken apart into elements.
    switch (type.kind == ValueKind::Raw && type.shape != Shape::Varargs ? Shape::Value : type.shape) {
    case Shape::Value: {
        if (std::optional<QStringList> texts = fieldsFor(type, fields, given[0].text))
            return Value{*texts};
        // A null for an optional value the boxes leave empty: the writer writes it where a later one is given.
        if (parameter.optional && given[0].text.trimmed() == u"null")
            return Value();
        return std::nullopt;
    }
    case Shape::List:
    case Shape::Grid: {
        // A list gives one row for each element, with a text for each field. A grid gives one row
        // for each inner list, with a text for each cell: [[<a>, null], [<b>, <a>]] becomes {"a",
        // ""} and {"b", "a"}. One element that does not fit refuses the whole parameter.
        const std::optional<QStringList> elements = elementsOf(given[0].text);
        if (!elements)
            return std::nullopt;
        Value rows;
        for (const QString &element : *elements) {
            if (type.shape == Shape::List) {
                const std::optional<QStringList> texts = fieldsFor(type, fields, element);
                if (!texts)
                    return std::nullopt;
                rows.append(*texts);
                continue;
            }
            const std::optional<QStringList> cells = elementsOf(element);
            if (!cells)
                return std::nullopt;
            QStringList row;
            for (const QString &cell : *cells) {
                const std::optional<QStringList> texts = fieldsFor(type, fields, cell);
                if (!texts)
                    return std::nullopt;
                // A grid's row has room for one text a cell, so only the first field's text is
                // taken.
                row.append(texts->constFirst());
            }
            rows.append(row);
        }
        return rows;
    }
    case Shape::Varargs: {
        // A single array in the place of the separate arguments is not split into rows. Refused
        // here, it is given as written, as one row holding the whole array.
        if (given.size() == 1 && given[0].form == Form::Array && type.kind != ValueKind::Raw)
            return std::nullopt;
        Value rows;
        for (const Expression &argument : given) {
            const std::optional<QStringList> texts = fieldsFor(type, fields, argument.text);
            if (!texts)
                return std::nullopt;
            rows.append(*texts);
        }
        return rows;
    }
    }
    return std::nullopt;
}

// The parameter a signature's flat index names.
Parameter &parameterAt(Signature &signature, qsizetype index)
{
    // Counts the receiver first, then the parameters of each link, then the assigned value. With a
    // receiver and links of 2 and 1 parameters, index 3 becomes 2 after the receiver and 0 after
    // the first link: the second link's only parameter. The index has to be in range, as whatever
    // is left over is taken for the assigned value. The result is a reference because filled()
    // changes the type through it.
    if (signature.receiver) {
        if (index == 0)
            return *signature.receiver;
        --index;
    }
    for (methods::Link &link : signature.links) {
        if (index < link.parameters.size())
            return link.parameters[index];
        index -= link.parameters.size();
    }
    return *signature.assigned;
}

// An argument as written, whatever the parameter's type: one expression, or one a row for varargs.
methods::Type asWritten(const methods::Type &type)
{
    // Varargs keep their shape, so each argument still has a row of its own, while a list or a
    // grid shrinks to one value whose element is the full type as written. The rest of the old
    // type, its bracket among it, is left behind.
    methods::Type written;
    written.written = type.written;
    written.kind = ValueKind::Raw;
    written.shape = type.shape == Shape::Varargs ? Shape::Varargs : Shape::Value;
    written.element = type.shape == Shape::Varargs ? type.element : type.written;
    return written;
}

// Goes with asWritten(), whose shape it follows: the varargs a, b give the two rows {"a"} and
// {"b"}, a list "[a, b]" the one row {"[a, b]"}. A parameter that is left out gives an empty value
// and so stays left out.
Value asWrittenValue(const methods::Type &type, const Given &given)
{
    Value value;
    if (type.shape == Shape::Varargs) {
        for (const Expression &argument : given)
            value.append({argument.text});
    } else if (!given.isEmpty()) {
        value.append({given[0].text});
    }
    return value;
}

// The number of arguments counts as well as their script: a parameter given null differs from one
// left out, even if both fill the boxes alike.
bool sameGiven(const Given &a, const Given &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!sameScript(a[i].text, b[i].text))
            return false;
    }
    return true;
}

// Makes the filling from the method with these parameters given as written, and those the boxes cannot hold.
Filling filled(const Found &found, const QList<ParameterRef> &raw)
{
    // The types of single parameters change below, so the filling gets its own copy and the
    // catalog's method stays as it is for other statements.
    auto method = std::make_shared<methods::Method>(*found.form.method);
    Filling filling;
    filling.form = found.form;
    filling.variable = found.variable;
    filling.declaration = found.declaration;
    for (const QString &step : found.joined)
        filling.joined.append(u'.' + step);
    filling.order = found.order;
    filling.raw = raw;
    Signature &start = method->builder ? method->builder->start : method->signatures[found.form.overload];
    const QList<Parameter> startParameters = start.parameters();
    for (qsizetype i = 0; i < startParameters.size(); ++i) {
        const Given given = found.given.value(i);
        const bool receiver = start.receiver && i == 0;
        std::optional<Value> value;
        // A parameter already in raw is not tried on its boxes again. They either failed before or
        // wrote something else, which valueFor() cannot tell.
        if (!filling.raw.contains(ParameterRef{-1, i}))
            value = valueFor(startParameters[i], given, receiver);
        if (!value) {
            if (!filling.raw.contains(ParameterRef{-1, i}))
                filling.raw.append({-1, i});
            // The copy's type and the value change together: an expression's value under the old
            // type would be written by the wrong rules. startParameters was taken before and does
            // not follow this change.
            Parameter &parameter = parameterAt(start, i);
            parameter.type = asWritten(parameter.type);
            value = asWrittenValue(parameter.type, given);
        }
        filling.values.append(*value);
    }
    for (qsizetype s = 0; method->builder && s < method->builder->steps.size(); ++s) {
        methods::Step &step = method->builder->steps[s];
        const QList<Parameter> parameters = step.call.parameters();
        // A step the statement does not write has no uses here. It still gets an empty entry in
        // filling.steps, which keeps that list in line with the builder's steps.
        const QList<CallGiven> uses = found.steps.value(s);
        // A parameter that one use gives as written is typed so for all of them: a list's column has one type.
        for (qsizetype i = 0; i < parameters.size(); ++i) {
            bool asGiven = filling.raw.contains(ParameterRef{s, i});
            // One use that does not fit is enough. If a step with an integer box is called with 5
            // and with n, the n has no box, and both uses become the expressions "5" and "n".
            for (qsizetype u = 0; !asGiven && u < uses.size(); ++u)
                asGiven = !valueFor(parameters[i], uses[u].value(i), false);
            if (!asGiven)
                continue;
            if (!filling.raw.contains(ParameterRef{s, i}))
                filling.raw.append({s, i});
            Parameter &parameter = parameterAt(step.call, i);
            parameter.type = asWritten(parameter.type);
        }
        // Read again after the loop above, as asWrittenValue() goes by the changed types.
        const QList<Parameter> typed = step.call.parameters();
        methods::StepUses values;
        for (const CallGiven &use : uses) {
            QList<Value> given;
            for (qsizetype i = 0; i < typed.size(); ++i) {
                // A parameter outside raw had each of its uses tried with valueFor() in the loop
                // above, so the value taken out below is there.
                if (filling.raw.contains(ParameterRef{s, i}))
                    given.append(asWrittenValue(typed[i].type, use.value(i)));
                else
                    given.append(*valueFor(typed[i], use.value(i), false));
            }
            values.append(given);
        }
        filling.steps.append(values);
    }
    filling.method = method;
    // The form now points into the copy. The pointer is good only as long as filling.method, or
    // another owner, keeps that copy alive.
    filling.form.method = method.get();
    return filling;
}

// The parameters whose boxes wrote something else than the statement gives.
QList<ParameterRef> differing(const Found &original, const Found &again)
{
    // Goes through the parameters of the original, so the result can be added to raw as it is.
    // Arguments are compared by their script, so the boxes may write them in another layout.
    QList<ParameterRef> found;
    for (qsizetype i = 0; i < original.given.size(); ++i) {
        if (!sameGiven(original.given[i], again.given.value(i)))
            found.append({-1, i});
    }
    for (qsizetype s = 0; s < original.steps.size(); ++s) {
        const QList<CallGiven> &uses = original.steps[s];
        const QList<CallGiven> other = again.steps.value(s);
        const qsizetype parameters = uses.isEmpty() ? 0 : uses[0].size();
        for (qsizetype i = 0; i < parameters; ++i) {
            // If the step comes back with another number of uses, they cannot be paired, and each
            // of its parameters counts as different.
            bool same = uses.size() == other.size();
            for (qsizetype u = 0; same && u < uses.size(); ++u)
                same = sameGiven(uses[u].value(i), other[u].value(i));
            if (!same)
                found.append({s, i});
        }
    }
    return found;
}

// The parameter a refusal of the writer names: "inputs[2]" is inputs, "chancedOutput[1].chance" a step's.
std::optional<ParameterRef> namedBy(const methods::Method &method, qsizetype overload, const QString &box)
{
    static const QRegularExpression indices(u"\\[\\d+\\]"_s);
    QString plain = box;
    plain.remove(indices);
    // A method with a builder is looked up by the builder's start and steps, and the overload
    // plays no part. The start's parameters have index -1 for their step and are tried first.
    const Signature &start = method.builder ? method.builder->start : method.signatures[overload];
    const QList<Parameter> parameters = start.parameters();
    for (qsizetype i = 0; i < parameters.size(); ++i) {
        if (plain == parameters[i].name)
            return ParameterRef{-1, i};
    }
    if (!method.builder)
        return std::nullopt;
    for (qsizetype s = 0; s < method.builder->steps.size(); ++s) {
        const Signature &call = method.builder->steps[s].call;
        const QList<Parameter> stepParameters = call.parameters();
        for (qsizetype i = 0; i < stepParameters.size(); ++i) {
            // A step's box is named after the first link of its call, so
            // "chancedOutput[1].chance", without its index, is compared with "chancedOutput" + "."
            // + "chance".
            if (plain == call.links.constFirst().name + u'.' + stepParameters[i].name)
                return ParameterRef{s, i};
        }
    }
    return std::nullopt;
}

QStringList namesOf(const methods::Method &method, qsizetype overload, const QList<ParameterRef> &raw)
{
    QStringList names;
    const Signature &start = method.builder ? method.builder->start : method.signatures[overload];
    for (const ParameterRef &ref : raw) {
        if (ref.step < 0) {
            names.append(start.parameters().value(ref.index).name);
            continue;
        }
        const Signature &call = method.builder->steps[ref.step].call;
        const QList<Parameter> parameters = call.parameters();
        QString name = u'.' + call.links.constFirst().name;
        // A step with a single parameter is clear by its own name. The parameter's name is added
        // only where the step has several to tell apart.
        if (parameters.size() > 1)
            name += u'.' + parameters.value(ref.index).name;
        names.append(name);
    }
    return names;
}

} // namespace

// Writes with the filling's own method, in which the parameters of raw are typed as expressions.
// The catalog's method would take their texts for the contents of boxes.
methods::Written writtenBy(const Filling &filling)
{
    const methods::Method &method = *filling.method;
    if (method.builder)
        return methods::writeBuilder(*method.builder, filling.values, filling.steps, filling.variable,
                                     filling.declaration, filling.order);
    return methods::writeStatement(method.signatures[filling.form.overload], filling.values);
}

QString withOwnHead(const Filling &filling, const QString &written)
{
    if (filling.head.isEmpty())
        return written;
    // "var name = " (or the script's own words, "val name as Type = ") comes first where the builder is kept in a
    // variable.
    qsizetype declared = filling.variable.isEmpty() ? 0 : 3;
    if (!filling.variable.isEmpty() && !filling.declaration.isEmpty()) {
        const QList<check::ScriptToken> words = check::scriptTokens(filling.declaration.toUtf8());
        // The end token is not a word and is left out; the 1 added is the "=", which the
        // declaration does not include. "val name as Type" has four words, so the call begins
        // after five tokens.
        declared =
            std::count_if(words.cbegin(), words.cend(),
                          [](const check::ScriptToken &token) { return token.type != check::ScriptToken::Type::End; })
            + 1;
    }
    return withHead(written, declared, filling.headValue, filling.head);
}

// Fills the boxes, writes the statement from them, reads that back and compares. Parameters that
// come back different are given as written in the next round. An optional null that the writer
// leaves out, for example, comes back as no argument instead of one, so the next round gives it as
// the expression "null".
std::optional<Filling> fillingOf(const Found &found, const Matcher &matcher)
{
    if (!found.twice.isEmpty())
        return std::nullopt;
    QList<ParameterRef> raw;
    // A round that is followed by another has added at least one parameter to raw, so the rounds
    // end by themselves; this number is a bound on top of that.
    const qsizetype most = found.given.size() + 64;
    for (qsizetype attempt = 0; attempt < most; ++attempt) {
        Filling filling = filled(found, raw);
        // filled() adds the parameters whose boxes refused them. Taking its list over keeps them
        // for the next round and lets grew below count only new ones.
        raw = filling.raw;
        const methods::Written written = writtenBy(filling);
        QList<ParameterRef> wrong;
        if (written.error) {
            if (const std::optional<ParameterRef> named =
                    namedBy(*found.form.method, found.form.overload, written.error->box))
                wrong.append(*named);
        } else {
            const QByteArray bytes = written.text.toUtf8();
            const QList<Found> again = matcher.find(readScript(bytes));
            // The method is compared with the catalog's, not with the filling's copy: the matcher
            // gives pointers into its catalog, and the copy has another address. The overload
            // counts too, since changed arguments can make the statement match another one.
            if (again.size() == 1 && again[0].form.method == found.form.method
                && again[0].form.overload == found.form.overload && again[0].variable == found.variable) {
                wrong = differing(found, again[0]);
            } else {
                // Written otherwise than it was read: every parameter as written.
                for (qsizetype i = 0; i < found.given.size(); ++i)
                    wrong.append({-1, i});
                for (qsizetype s = 0; s < found.steps.size(); ++s) {
                    // The number of parameters comes from the catalog and not from the uses, as a
                    // step the statement does not write has no use to count them in.
                    const qsizetype parameters = found.form.method->builder->steps[s].call.parameters().size();
                    for (qsizetype i = 0; i < parameters; ++i)
                        wrong.append({s, i});
                }
            }
        }
        bool grew = false;
        for (const ParameterRef &ref : std::as_const(wrong)) {
            if (!raw.contains(ref)) {
                raw.append(ref);
                grew = true;
            }
        }
        if (wrong.isEmpty()) {
            filling.rawNames = namesOf(*found.form.method, found.form.overload, filling.raw);
            // The head is set only now because the rounds compare the text as the writer makes it,
            // with the full name of what is called. withOwnHead() puts the script's own name back
            // afterwards.
            filling.head = found.head;
            filling.headValue = found.headValue.text();
            return filling;
        }
        // Nothing more to give as written, and still not what the statement says: the form cannot hold it.
        if (!grew)
            return std::nullopt;
    }
    return std::nullopt;
}

} // namespace qm::statements
