// SPDX-License-Identifier: GPL-3.0-or-later
#include "methods/signature.h"

#include <QRegularExpression>

#include <limits>

using namespace Qt::StringLiterals;

namespace qm::methods {

namespace {

// One row of the table that typeNamed searches. Its name is compared with a type's element, so the
// suffixes [], [][] and ... are already gone. Several names may share a kind, as int and long do.
struct Builtin
{
    const char16_t *name;
    ValueKind kind;
    // Empty both for the kinds written as a bare <mod:name> and for those written without a
    // bracket; Type::isBracketed tells the two apart by kind.
    const char16_t *prefix;
    bool amount;
};

// The types the window builds a value of; every other type is typed as an expression.
constexpr Builtin builtins[] = {
    {u"IItemStack", ValueKind::Item, u"", true},
    {u"IIngredient", ValueKind::Ingredient, u"", true},
    {u"IOreDictEntry", ValueKind::OreEntry, u"ore:", false},
    {u"ILiquidStack", ValueKind::Liquid, u"liquid:", true},
    {u"IGasStack", ValueKind::Gas, u"gas:", true},
    {u"IEntityDefinition", ValueKind::Entity, u"entity:", false},
    {u"IBlock", ValueKind::Block, u"block:", false},
    {u"IBlockState", ValueKind::BlockState, u"blockstate:", false},
    {u"WeightedItemStack", ValueKind::WeightedItem, u"", true},
    {u"String", ValueKind::String, u"", false},
    {u"string", ValueKind::String, u"", false},
    {u"IFormattedText", ValueKind::String, u"", false},
    {u"int", ValueKind::Integer, u"", false},
    {u"long", ValueKind::Integer, u"", false},
    {u"short", ValueKind::Integer, u"", false},
    {u"byte", ValueKind::Integer, u"", false},
    {u"float", ValueKind::Decimal, u"", false},
    {u"double", ValueKind::Decimal, u"", false},
    {u"boolean", ValueKind::Boolean, u"", false},
    {u"bool", ValueKind::Boolean, u"", false},
};

// The brackets a call may be made on, and the type each one stands for.
constexpr std::pair<const char16_t *, const char16_t *> receivers[] = {
    {u"item", u"IItemStack"},     {u"ingredient", u"IIngredient"}, {u"ore", u"IOreDictEntry"},
    {u"liquid", u"ILiquidStack"}, {u"block", u"IBlock"},           {u"entity", u"IEntityDefinition"},
    {u"gas", u"IGasStack"},
};

// Any name but byte, short and long gets the 32-bit range. typeNamed asks only for types of kind
// Integer, so in practice that is int.
std::pair<qint64, qint64> integerRange(const QString &name)
{
    if (name == u"byte")
        return {-128, 127};
    if (name == u"short")
        return {-32768, 32767};
    if (name == u"long")
        return {std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()};
    return {std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()};
}

// QChar::isLetter takes letters of any script, not just A to Z. Digits are refused here and
// allowed by isIdentifierPart, so "a1" is a name and "1a" is not.
bool isIdentifierStart(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool isIdentifierPart(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// Reads one signature from left to right; the first fault ends the reading.
class SignatureReader
{
public:
    // Keeps references to the text and the types, not copies, so both must outlive the reader.
    // parseSignature uses it within one call.
    SignatureReader(const QString &text, const BracketTypes &types)
        : m_text(text)
        , m_types(types)
    {}

    bool failed() const { return !m_error.isEmpty(); }
    const QString &error() const { return m_error; }

    // Keeps the first fault and ignores later ones, so the reading methods may run on after a
    // failure without hiding its cause. The column counts from 1 at the current position:
    // "foo(int)" lacks a parameter name at index 7 and reports column 8.
    void fail(const QString &error)
    {
        if (m_error.isEmpty())
            m_error = error + u" (at column %1)"_s.arg(m_pos + 1);
    }

    bool atEnd() const { return m_pos >= m_text.size(); }
    // Past the end this gives a null QChar, which is neither a letter, a digit nor a blank, so
    // loops that test the next character stop there without a check of their own.
    QChar peek(qsizetype ahead = 0) const { return m_pos + ahead < m_text.size() ? m_text[m_pos + ahead] : QChar(); }
    bool lookingAt(QStringView word) const { return QStringView(m_text).sliced(m_pos).startsWith(word); }

    void skipBlanks()
    {
        while (!atEnd() && peek().isSpace())
            ++m_pos;
    }

    // Skips blanks before looking, and they stay skipped even when the character is not there.
    // Callers rely on this to allow blanks around punctuation.
    bool take(QChar c)
    {
        skipBlanks();
        if (peek() != c)
            return false;
        ++m_pos;
        return true;
    }

    void expect(QChar c)
    {
        if (!take(c))
            fail(u"\"%1\" expected"_s.arg(c));
    }

    QString identifier()
    {
        skipBlanks();
        const qsizetype start = m_pos;
        if (!isIdentifierStart(peek())) {
            fail(u"a name expected"_s);
            return {};
        }
        while (isIdentifierPart(peek()))
            ++m_pos;
        return m_text.sliced(start, m_pos - start);
    }

    // A type as written, nested types included: "IIngredient[][]", "String[String]", "function(A,B)void".
    QString typeText()
    {
        skipBlanks();
        QString written;
        // The word counts as a function type only when a parenthesis follows, blanks allowed;
        // otherwise it is read as an ordinary name. The 8 is the length of "function".
        if (lookingAt(u"function") && QStringView(m_text).sliced(m_pos + 8).trimmed().startsWith(u'(')) {
            m_pos += 8;
            expect(u'(');
            written = u"function("_s;
            skipBlanks();
            if (!take(u')')) {
                do {
                    written += typeText();
                    if (peek() == u',')
                        written += u',';
                } while (!failed() && take(u','));
                expect(u')');
            }
            // The return type is read by the same method, so a suffix after it belongs to the
            // return type: in "function(A)B[]" the inner call takes the [].
            written += u')' + typeText();
        } else {
            written = identifier();
            // A dot continues the name only if a name can start right after it. In "IItemStack..."
            // the second character is another dot, so the varargs mark is left for the suffix loop
            // below.
            while (!failed() && peek() == u'.' && isIdentifierStart(peek(1))) {
                ++m_pos;
                written += u'.' + identifier();
            }
        }
        while (!failed()) {
            // Tested before the single bracket, which would otherwise try to read a type between
            // the two and fail on "]".
            if (lookingAt(u"[]")) {
                m_pos += 2;
                written += u"[]"_s;
            } else if (peek() == u'[') {
                ++m_pos;
                // A map type, with the key type in the brackets: "String[String]".
                written += u'[' + typeText() + u']';
                expect(u']');
            } else if (lookingAt(u"...")) {
                m_pos += 3;
                written += u"..."_s;
                // Nothing may follow the varargs mark, so the type ends here.
                break;
            } else {
                break;
            }
        }
        return written;
    }

    // The literal between the parentheses of @Optional(...), quotes and all.
    QString literal()
    {
        const qsizetype start = m_pos;
        bool quoted = false;
        while (!atEnd()) {
            const QChar c = peek();
            if (quoted && c == u'\\') {
                m_pos += 2;
                continue;
            }
            // A closing parenthesis inside quotes is part of the literal: @Optional("a)b") gives
            // "a)b" with its quotes.
            if (c == u'"')
                quoted = !quoted;
            else if (!quoted && c == u')')
                break;
            ++m_pos;
        }
        if (quoted || atEnd())
            fail(u"@Optional( without its \")\""_s);
        return m_text.sliced(start, m_pos - start).trimmed();
    }

    // Reads an optional annotation, the type and the name, in that order. The comma or parenthesis
    // after it is left to the caller.
    Parameter parameter()
    {
        Parameter parameter;
        skipBlanks();
        if (lookingAt(u"@Optional")) {
            m_pos += 9;
            parameter.optional = true;
            // No blanks are skipped here, so the default's parenthesis must follow @Optional
            // directly.
            if (peek() == u'(') {
                ++m_pos;
                parameter.defaultValue = literal();
                expect(u')');
                // An empty defaultValue means that no default was given, so empty parentheses must
                // be an error to keep the two cases apart.
                if (parameter.defaultValue.isEmpty())
                    fail(u"@Optional() without a value"_s);
            }
        } else if (peek() == u'@') {
            fail(u"unknown annotation"_s);
        }
        parameter.type = typeNamed(typeText(), m_types);
        parameter.name = identifier();
        return parameter;
    }

    // Expects the opening parenthesis to be taken already and takes the closing one itself; "()"
    // gives an empty list.
    QList<Parameter> parameters()
    {
        QList<Parameter> list;
        skipBlanks();
        if (take(u')'))
            return list;
        do {
            list.append(parameter());
        } while (!failed() && take(u','));
        expect(u')');
        return list;
    }

    // A name without parentheses leaves call false, which sets a package, class or property name
    // apart from a call with no parameters.
    Link link()
    {
        Link link;
        link.name = identifier();
        skipBlanks();
        if (!failed() && take(u'(')) {
            link.call = true;
            link.parameters = parameters();
        }
        return link;
    }

    // Reads an optional <bracket>. receiver, then names and calls joined by dots, then an optional
    // "= type name". It checks form only; signatureFault judges whether the parts make sense
    // together.
    Signature signature()
    {
        Signature signature;
        signature.written = m_text;
        skipBlanks();
        if (take(u'<')) {
            const QString bracket = identifier();
            expect(u'>');
            expect(u'.');
            const QString type = receiverType(bracket, m_types);
            // Set directly, without fail, so this message carries no column. The test for an
            // earlier failure keeps the first fault.
            if (type.isEmpty() && !failed())
                m_error = u"<%1> is no receiver the window fills"_s.arg(bracket);
            Parameter receiver;
            receiver.type = typeNamed(type, m_types);
            receiver.name = u'<' + bracket + u'>';
            signature.receiver = receiver;
        }
        // Runs at least once, so links always holds an entry and signatureFault may use its last
        // one.
        do {
            signature.links.append(link());
        } while (!failed() && take(u'.'));
        if (!failed() && take(u'='))
            signature.assigned = parameter();
        skipBlanks();
        // What is left unread is an error, so a valid start with stray text after it is not
        // accepted.
        if (!failed() && !atEnd())
            fail(u"\"%1\" after the end"_s.arg(m_text.sliced(m_pos)));
        return signature;
    }

private:
    const QString &m_text;
    const BracketTypes &m_types;
    qsizetype m_pos = 0;
    QString m_error;
};

// Checks the form of a default as ZenScript text. Lists, grids and varargs accept only null, and
// so do bracketed and raw types. Integers may be hexadecimal ("0x1F"); a decimal point needs
// digits on both sides, so "1" and "1.5" pass and "1." does not.
bool isZenLiteralFor(const Type &type, const QString &literal)
{
    static const QRegularExpression integer(u"^-?(0x[0-9A-Fa-f]+|\\d+)$"_s);
    static const QRegularExpression number(u"^-?\\d+(\\.\\d+)?$"_s);
    static const QRegularExpression string(u"^\"([^\"\\\\]|\\\\.)*\"$"_s);
    if (type.shape != Shape::Value)
        return literal == u"null";
    switch (type.kind) {
    case ValueKind::Integer:
        return integer.match(literal).hasMatch();
    case ValueKind::Decimal:
        return number.match(literal).hasMatch();
    case ValueKind::Boolean:
        return literal == u"true" || literal == u"false";
    case ValueKind::String:
        return string.match(literal).hasMatch() || literal == u"null";
    default:
        return literal == u"null";
    }
}

// What is wrong with a call's parameters, or nothing.
QString parametersFault(const QList<Parameter> &parameters)
{
    QStringList names;
    bool optional = false;
    // Arguments go by position, which is why varargs must come last and why "@Optional int a, int
    // b" is refused: a could not be left out without moving b. The first fault found is returned.
    for (qsizetype i = 0; i < parameters.size(); ++i) {
        const Parameter &parameter = parameters[i];
        if (names.contains(parameter.name))
            return u"two parameters named %1"_s.arg(parameter.name);
        names.append(parameter.name);
        if (parameter.type.shape == Shape::Varargs && i + 1 < parameters.size())
            return u"%1: only the last parameter may be varargs"_s.arg(parameter.name);
        if (optional && !parameter.optional)
            return u"%1 is required but follows an optional parameter"_s.arg(parameter.name);
        optional = optional || parameter.optional;
        if (!parameter.defaultValue.isEmpty() && !isZenLiteralFor(parameter.type, parameter.defaultValue))
            return u"%1: the default %2 is no %3"_s.arg(parameter.name, parameter.defaultValue, parameter.type.written);
    }
    return {};
}

// Judges a signature that was read without error, so links is not empty. A chain must end in a
// call, or in a property if a value is assigned: "mods.a.B" alone is refused.
QString signatureFault(const Signature &signature)
{
    if (signature.assigned) {
        if (signature.links.constLast().call)
            return u"a setter assigns a property, not a call"_s;
        if (signature.assigned->optional)
            return u"a setter's value cannot be left out"_s;
        if (signature.assigned->type.shape == Shape::Varargs)
            return u"a setter's value cannot be varargs"_s;
    } else if (!signature.links.constLast().call) {
        return u"ends in %1, neither a call nor a setter"_s.arg(signature.links.constLast().name);
    }
    // Each link is checked by itself, so two calls of one chain may use the same parameter name.
    for (const Link &link : signature.links) {
        if (const QString fault = parametersFault(link.parameters); !fault.isEmpty())
            return link.name + u": "_s + fault;
    }
    return {};
}

QString parametersText(const QList<Parameter> &parameters)
{
    QStringList texts;
    for (const Parameter &parameter : parameters)
        texts.append(parameter.text());
    return texts.join(u", "_s);
}

} // namespace

// Lists the kinds without a bracket, so a kind newly added to ValueKind counts as bracketed until
// it is named here.
bool Type::isBracketed() const
{
    switch (kind) {
    case ValueKind::String:
    case ValueKind::Integer:
    case ValueKind::Decimal:
    case ValueKind::Boolean:
    case ValueKind::Raw:
        return false;
    default:
        return true;
    }
}

Type typeNamed(const QString &written, const BracketTypes &types)
{
    Type type;
    type.written = written;
    type.element = written;
    if (written.endsWith(u"...")) {
        type.shape = Shape::Varargs;
        type.element.chop(3);
    } else if (written.endsWith(u"[][]")) {
        type.shape = Shape::Grid;
        type.element.chop(4);
    } else if (written.endsWith(u"[]")) {
        type.shape = Shape::List;
        type.element.chop(2);
    }
    for (const Builtin &builtin : builtins) {
        if (type.element == QStringView(builtin.name)) {
            type.kind = builtin.kind;
            type.bracket = {QString::fromUtf16(builtin.prefix), builtin.amount};
        }
    }
    // Comes after the builtin table, so a mod's own type replaces a builtin one of the same name,
    // in kind and in bracket.
    if (const auto own = types.constFind(type.element); own != types.cend()) {
        type.kind = ValueKind::ModBracket;
        type.bracket = *own;
    }
    if (type.kind == ValueKind::Integer)
        std::tie(type.low, type.high) = integerRange(type.element);
    // A value the window cannot build is typed whole, brackets and all, as one expression; a list of them is
    // typed one element a row.
    if (type.kind == ValueKind::Raw && type.shape != Shape::Varargs) {
        // "Object[][]" becomes one value whose element is "Object[][]" again, while "IData..."
        // stays varargs of IData. A third pair of brackets ends here too: the element of
        // "IItemStack[][][]" is "IItemStack[]", which the builtin table does not hold.
        type.shape = Shape::Value;
        type.element = written;
    }
    return type;
}

// Returns a type name for typeNamed to resolve. The fixed table goes first; then a mod's type
// matches by prefix, so "aspect" finds the one with "aspect:". An empty result means no such
// receiver, which the reader turns into an error.
QString receiverType(const QString &bracket, const BracketTypes &types)
{
    for (const auto &[name, type] : receivers) {
        if (bracket == QStringView(name))
            return QString::fromUtf16(type);
    }
    for (auto it = types.cbegin(); it != types.cend(); ++it) {
        if (it->prefix == bracket + u':')
            return it.key();
    }
    return {};
}

QString Parameter::text() const
{
    QString text;
    if (optional)
        text = defaultValue.isEmpty() ? u"@Optional "_s : u"@Optional(%1) "_s.arg(defaultValue);
    return text + type.written + u' ' + name;
}

QString Parameter::leftOutValue() const
{
    if (!defaultValue.isEmpty())
        return defaultValue;
    // Shape is tested before kind, because an int[] has kind Integer too but must give null, not
    // 0.
    if (type.shape != Shape::Value)
        return u"null"_s;
    switch (type.kind) {
    case ValueKind::Integer:
        return u"0"_s;
    case ValueKind::Decimal:
        return u"0.0"_s;
    case ValueKind::Boolean:
        return u"false"_s;
    default:
        return u"null"_s;
    }
}

QString Link::text() const
{
    return call ? name + u'(' + parametersText(parameters) + u')' : name;
}

QString Signature::text() const
{
    QStringList parts;
    // The receiver's name already has its angle brackets, so joining with dots gives
    // "<item>.addTooltip(...)".
    if (receiver)
        parts.append(receiver->name);
    for (const Link &link : links)
        parts.append(link.text());
    QString text = parts.join(u'.');
    if (assigned)
        text += u" = "_s + assigned->text();
    return text;
}

// Returns copies, so changing them does not change the signature. parseStep counts this list to
// check a step marked @Appends.
QList<Parameter> Signature::parameters() const
{
    QList<Parameter> all;
    if (receiver)
        all.append(*receiver);
    for (const Link &link : links)
        all += link.parameters;
    if (assigned)
        all.append(*assigned);
    return all;
}

// The receiver is not included, so a signature such as "<item>.addTooltip(...)" gives an empty
// string. Plain names after the first call are not included either.
QString Signature::className() const
{
    QStringList names;
    for (const Link &link : links) {
        if (link.call)
            break;
        names.append(link.name);
    }
    return names.join(u'.');
}

QStringList Signature::methodNames() const
{
    QStringList names;
    for (const Link &link : links) {
        if (link.call)
            names.append(link.name);
    }
    // A setter's last link is a property, which signatureFault makes sure of, so the loop above
    // has not added it.
    if (assigned)
        names.append(links.constLast().name);
    return names;
}

std::optional<Signature> parseSignature(const QString &text, const BracketTypes &types, QString *error)
{
    SignatureReader reader(text, types);
    Signature signature = reader.signature();
    // The rules are checked only after a clean reading, since a failed one may leave the signature
    // half filled. The string behind error is written only on failure, and the pointer must then
    // be valid.
    QString fault = reader.failed() ? reader.error() : signatureFault(signature);
    if (!fault.isEmpty()) {
        *error = fault;
        return std::nullopt;
    }
    return signature;
}

QString Step::marks() const
{
    QString marks;
    if (required)
        marks += u"@Required "_s;
    if (repeatable)
        marks += u"@Repeatable "_s;
    if (appends)
        marks += u"@Appends "_s;
    return marks;
}

// Strips the marks from the front, in any order, and parses the rest as a signature. Then it
// applies the rules that hold only for steps.
std::optional<Step> parseStep(const QString &text, const BracketTypes &types, QString *error)
{
    Step step;
    QString rest = text.trimmed();
    while (true) {
        if (rest.startsWith(u"@Required ")) {
            step.required = true;
            // The lengths cut off here and below include the blank after the mark, which must be
            // there for the mark to be recognized.
            rest = rest.sliced(10).trimmed();
        } else if (rest.startsWith(u"@Repeatable ")) {
            step.repeatable = true;
            rest = rest.sliced(12).trimmed();
        } else if (rest.startsWith(u"@Appends ")) {
            step.appends = true;
            rest = rest.sliced(9).trimmed();
        } else {
            break;
        }
    }
    // The reader sees only the text after the marks, so a column in its error counts from there.
    std::optional<Signature> call = parseSignature(rest, types, error);
    if (!call)
        return std::nullopt;
    if (call->receiver) {
        *error = u"a step is called on the builder, not on a bracket"_s;
        return std::nullopt;
    }
    if (step.repeatable && call->assigned) {
        *error = u"a setter is set once, it cannot repeat"_s;
        return std::nullopt;
    }
    if (step.appends) {
        const QList<Parameter> parameters = call->parameters();
        // Receivers are ruled out above and setters here, so the one parameter counted belongs to
        // a call. It must be varargs, because adding to it call by call needs a list of elements.
        if (step.repeatable || call->assigned || parameters.size() != 1
            || parameters.constFirst().type.shape != Shape::Varargs) {
            *error = u"@Appends is for a step of one varargs parameter, called once or more"_s;
            return std::nullopt;
        }
    }
    step.call = std::move(*call);
    // parseSignature stored the text without its marks; this puts back the step as the catalog has
    // it. It must follow the move, which would overwrite it.
    step.call.written = text;
    return step;
}

} // namespace qm::methods
