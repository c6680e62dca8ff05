// SPDX-License-Identifier: GPL-3.0-or-later
// The statements of a script, read on the check's tokens by the game's own rules of statements and expressions
// (src/check/script_check.cpp follows them), keeping only what a statement calls and where its parts stand.
#include "statements/script_reader.h"

#include "check/tokens.h"

#include <cstring>
#include <vector>

using namespace Qt::StringLiterals;

namespace qm::statements {

namespace {

using check::ScriptToken;
using Type = ScriptToken::Type;

// A statement the reader cannot follow: it is skipped.
struct Broken
{
};

constexpr int maxDepth = 500;

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The names of one block, innermost last.
using Scope = QHash<QString, std::optional<Chain>>;

// What an expression was, as far as a statement needs to know.
struct Parsed
{
    qsizetype first = 0; // its tokens
    qsizetype last = -1;
    std::optional<Chain> chain; // a path of names and calls, nothing else
    QString head;               // the name it begins with, where that stands for something
    Chain headValue;
    std::optional<qsizetype> assignedFirst; // "chain = value": the value's tokens
    qsizetype assignedLast = -1;
};

class Parser
{
public:
    Parser(QByteArrayView bytes, const Names &globals, check::Dialect dialect)
        : m_bytes(bytes)
        , m_data(bytes.data())
        , m_tokens(check::scriptTokens(bytes, dialect))
        , m_globals(globals)
        , m_zenUtils(dialect == check::Dialect::ZenUtils)
    {
        m_scopes.append(Scope());
    }

    Script read()
    {
        while (!at(Type::End)) {
            const qsizetype start = m_pos;
            try {
                topLevel();
            } catch (const Broken &) {
                recover(start);
            }
        }
        // A statement inside another one's function is read before the other one ends.
        const auto earlier = [](const Statement &a, const Statement &b) { return a.begin < b.begin; };
        if (!std::is_sorted(m_script.statements.cbegin(), m_script.statements.cend(), earlier))
            std::stable_sort(m_script.statements.begin(), m_script.statements.end(), earlier);
        return std::move(m_script);
    }

private:
    QByteArrayView m_bytes;
    const char *m_data;
    QList<ScriptToken> m_tokens;
    const Names &m_globals;
    const bool m_zenUtils;
    qsizetype m_pos = 0;
    QHash<QString, QStringList> m_imports; // a name and the path it stands for
    QList<Scope> m_scopes;
    Places m_places;
    int m_block = 0;
    int m_blocks = 0;
    int m_order = 0;
    int m_depth = 0;
    QStringList *m_uses = nullptr; // the uses of the statement being read
    int m_arguments = 0;           // how deep in the arguments of calls the reader is
    QHash<QByteArrayView, QString> m_names;
    Script m_script;

    struct Depth
    {
        explicit Depth(Parser &parser)
            : m_parser(parser)
        {
            if (++m_parser.m_depth > maxDepth) {
                --m_parser.m_depth;
                throw Broken{};
            }
        }
        ~Depth() { --m_parser.m_depth; }
        Depth(const Depth &) = delete;
        Depth &operator=(const Depth &) = delete;
        Parser &m_parser;
    };

    // What a nested part of the script changes of the reader, put back as it ends, however it ends: a statement
    // the reader cannot follow throws out of any depth.
    struct Saved
    {
        explicit Saved(Parser &parser)
            : m_parser(parser)
            , m_places(parser.m_places)
            , m_scopes(parser.m_scopes.size())
            , m_block(parser.m_block)
            , m_order(parser.m_order)
            , m_uses(parser.m_uses)
            , m_arguments(parser.m_arguments)
        {}
        ~Saved()
        {
            m_parser.m_places = m_places;
            m_parser.m_scopes.resize(m_scopes);
            m_parser.m_block = m_block;
            if (m_keepsOrder)
                m_parser.m_order = m_order;
            m_parser.m_uses = m_uses;
            m_parser.m_arguments = m_arguments;
        }
        Saved(const Saved &) = delete;
        Saved &operator=(const Saved &) = delete;
        bool m_keepsOrder = false; // a block of its own: its statements are counted apart
        Parser &m_parser;
        Places m_places;
        qsizetype m_scopes;
        int m_block;
        int m_order;
        QStringList *m_uses;
        int m_arguments;
    };

    // --- tokens ---

    const ScriptToken &token(qsizetype i) const { return m_tokens[std::min(i, m_tokens.size() - 1)]; }
    bool at(Type type, qsizetype ahead = 0) const { return token(m_pos + ahead).type == type; }
    QByteArrayView bytes(const ScriptToken &t) const { return m_bytes.sliced(t.begin, t.size); }
    // One or two characters of an operator or a bracket.
    bool isSymbol(qsizetype i, const char *symbol) const
    {
        const ScriptToken &t = token(i);
        if (t.type != Type::Symbol || m_data[t.begin] != symbol[0])
            return false;
        return symbol[1] == 0 ? t.size == 1 : t.size == 2 && m_data[t.begin + 1] == symbol[1];
    }
    template <qsizetype N>
    bool isWord(qsizetype i, Type type, const char (&word)[N]) const
    {
        const ScriptToken &t = token(i);
        return t.type == type && t.size == N - 1 && std::memcmp(m_data + t.begin, word, N - 1) == 0;
    }
    template <qsizetype N>
    bool isKeyword(qsizetype i, const char (&word)[N]) const
    {
        return isWord(i, Type::Keyword, word);
    }
    template <qsizetype N>
    bool isName(qsizetype i, const char (&word)[N]) const
    {
        return isWord(i, Type::Name, word);
    }
    bool symbol(const char *s) const { return isSymbol(m_pos, s); }
    template <qsizetype N>
    bool keyword(const char (&word)[N]) const
    {
        return isKeyword(m_pos, word);
    }

    qsizetype next()
    {
        if (at(Type::End))
            throw Broken{};
        if (at(Type::Error))
            throw Broken{};
        return m_pos++;
    }
    bool optional(const char *s)
    {
        if (!symbol(s))
            return false;
        ++m_pos;
        return true;
    }
    void expect(const char *s)
    {
        if (!optional(s))
            throw Broken{};
    }
    QString name()
    {
        if (!at(Type::Name))
            throw Broken{};
        return text(next());
    }
    QString text(qsizetype i) const { return QString::fromUtf8(bytes(token(i))); }
    // A name's text, shared by every use of the same name: names repeat (recipes, addShaped, minecraft).
    QString name(qsizetype i)
    {
        const QByteArrayView written = bytes(token(i));
        auto found = m_names.constFind(written);
        if (found == m_names.cend())
            found = m_names.insert(written, QString::fromUtf8(written));
        return *found;
    }
    // The tokens first to last as written.
    QString text(qsizetype first, qsizetype last) const
    {
        const qsizetype begin = token(first).begin;
        return QString::fromUtf8(m_bytes.sliced(begin, token(last).begin + token(last).size - begin));
    }
    Expression expression(qsizetype first, qsizetype last)
    {
        Expression made{
            text(first, last), token(first).begin, token(last).begin + token(last).size, Form::Other, {}, false};
        classify(made, first, last);
        return made;
    }

    // What the tokens first to last are, by the first of them.
    void classify(Expression &expression, qsizetype first, qsizetype last)
    {
        const ScriptToken &t = token(first);
        const bool alone = first == last;
        if (alone && t.type == Type::String)
            expression.form = Form::String;
        else if (alone && t.type == Type::Integer)
            expression.form = Form::Integer;
        else if (alone && t.type == Type::Decimal)
            expression.form = Form::Decimal;
        else if (alone && (isKeyword(first, "true") || isKeyword(first, "false")))
            expression.form = Form::Boolean;
        else if (alone && isKeyword(first, "null"))
            expression.form = Form::Null;
        else if (isSymbol(first, "["))
            expression.form = isSymbol(first + 1, "[") ? Form::Grid : Form::Array;
        else if (isSymbol(first, "{"))
            expression.form = Form::Map;
        else if (isKeyword(first, "function"))
            expression.form = Form::Function;
        else if (isSymbol(first, "<"))
            classifyBracket(expression, first, last);
    }

    // <…> alone or with what the program writes after one: .withTag(…), *N, % N.
    void classifyBracket(Expression &expression, qsizetype first, qsizetype last)
    {
        qsizetype close = first + 1;
        while (close < last && !isSymbol(close, ">"))
            ++close;
        if (!isSymbol(close, ">"))
            return;
        qsizetype i = close + 1;
        if (i + 2 <= last && isSymbol(i, ".") && isName(i + 1, "withTag") && isSymbol(i + 2, "(")) {
            int depth = 0;
            for (i += 2; i <= last; ++i) {
                if (isSymbol(i, "(") || isSymbol(i, "[") || isSymbol(i, "{"))
                    ++depth;
                else if ((isSymbol(i, ")") || isSymbol(i, "]") || isSymbol(i, "}")) && --depth == 0)
                    break;
            }
            ++i;
        }
        if (i + 1 <= last && isSymbol(i, "*") && token(i + 1).type == Type::Integer)
            i += 2;
        if (i + 1 <= last && isSymbol(i, "%")
            && (token(i + 1).type == Type::Integer || token(i + 1).type == Type::Decimal)) {
            expression.chance = true;
            i += 2;
        }
        if (i != last + 1)
            return;
        expression.form = Form::Bracket;
        expression.bracket = isSymbol(first + 1, "*") ? u"*"_s : name(first + 1);
    }

    // Skips what the reader could not follow, as the check does: up to a ";" outside brackets, before a "}" that
    // closes the block or before a later line's first token outside brackets; and after a ";" that ends its line
    // directly inside "(" or "[", where no statement goes on: those brackets were never closed.
    void recover(qsizetype start)
    {
        if (m_pos <= start)
            m_pos = start;
        std::vector<char> open;
        while (!at(Type::End)) {
            const ScriptToken &t = token(m_pos);
            if (open.empty() && m_pos > start && t.line > token(m_pos - 1).line && t.type != Type::Error)
                return;
            if (t.type == Type::Symbol && t.size == 1) {
                const char c = m_data[t.begin];
                if (c == '(' || c == '[' || c == '{') {
                    open.push_back(c);
                } else if (c == ')' || c == ']' || c == '}') {
                    if (open.empty() && c == '}' && m_pos > start)
                        return;
                    if (!open.empty())
                        open.pop_back();
                } else if (c == ';') {
                    const ScriptToken &after = token(m_pos + 1);
                    const bool endsLine = after.type == Type::End || after.line > t.line;
                    if (open.empty() || (endsLine && open.back() != '{')) {
                        ++m_pos;
                        return;
                    }
                }
            }
            ++m_pos;
        }
    }

    // --- names ---

    std::optional<std::optional<Chain>> lookUp(const QString &name) const
    {
        for (qsizetype i = m_scopes.size() - 1; i >= 0; --i) {
            if (const auto found = m_scopes[i].constFind(name); found != m_scopes[i].cend())
                return *found;
        }
        if (const auto path = m_imports.constFind(name); path != m_imports.cend()) {
            Chain chain;
            for (const QString &part : *path)
                chain.links.append({part, false, {}});
            return chain;
        }
        if (const auto global = m_globals.constFind(name); global != m_globals.cend())
            return *global;
        return std::nullopt;
    }

    void declare(const QString &name, std::optional<Chain> value) { m_scopes.last().insert(name, std::move(value)); }

    // The block whose variable the name is, if it is one.
    Scope *scopeOf(const QString &name)
    {
        for (qsizetype i = m_scopes.size() - 1; i >= 0; --i) {
            if (m_scopes[i].contains(name))
                return &m_scopes[i];
        }
        return nullptr;
    }

    // A value read where its name was declared stands elsewhere than the statement that uses it.
    static Chain elsewhere(Chain chain)
    {
        if (chain.receiver)
            chain.receiver->begin = chain.receiver->end = -1;
        for (Link &link : chain.links) {
            for (Expression &argument : link.arguments)
                argument.begin = argument.end = -1;
        }
        return chain;
    }

    // --- the file ---

    void topLevel()
    {
        if (keyword("import"))
            return importLine();
        if (keyword("global") || keyword("static"))
            return globalLine();
        if (keyword("function")) {
            ++m_order;
            next();
            name();
            return functionRest();
        }
        if (keyword("zenClass")) {
            ++m_order;
            return zenClass();
        }
        if (symbol("$")) {
            ++m_order;
            next();
            return expansion();
        }
        // ZenUtils: expand Type$name(parameters) as Type { body }
        if (m_zenUtils && isName(m_pos, "expand") && !isSymbol(m_pos + 1, ".") && !isSymbol(m_pos + 1, "(")) {
            ++m_order;
            return expansion();
        }
        statement();
    }

    void importLine()
    {
        next();
        QStringList path{name()};
        while (optional("."))
            path.append(name());
        const QString alias = keyword("as") ? (next(), name()) : path.constLast();
        expect(";");
        m_imports.insert(alias, path);
    }

    // global name as Type = value; static the same, for the script alone.
    void globalLine()
    {
        const bool global = keyword("global");
        ++m_order;
        next();
        const QString declared = name();
        if (keyword("as")) {
            next();
            type();
        }
        expect("=");
        const Parsed value = parseExpression();
        expect(";");
        const std::optional<Chain> chain = value.chain ? std::optional<Chain>(elsewhere(*value.chain)) : std::nullopt;
        declare(declared, chain);
        if (global)
            m_script.globals.insert(declared, chain);
    }

    // (parameters) as Type { body }, after "function name" or "function" in an expression.
    void functionRest()
    {
        const Depth depth(*this);
        expect("(");
        Scope parameters;
        if (!optional(")")) {
            do {
                parameters.insert(name(), std::nullopt);
                if (keyword("as")) {
                    next();
                    type();
                }
                if (optional("="))
                    parseExpression();
            } while (optional(","));
            expect(")");
        }
        if (keyword("as")) {
            next();
            type();
        }
        const Saved saved(*this);
        m_places |= Place::Function;
        m_arguments = 0;
        m_scopes.append(parameters);
        expect("{");
        body();
    }

    void zenClass()
    {
        next();
        name();
        expect("{");
        const Saved saved(*this);
        m_places |= Place::Function;
        m_scopes.append(Scope());
        while (!optional("}")) {
            if (keyword("zenConstructor")) {
                next();
                functionRest();
            } else if (keyword("function")) {
                next();
                name();
                functionRest();
            } else if (keyword("val") || keyword("var") || keyword("static")) {
                next();
                declare(name(), std::nullopt);
                if (keyword("as")) {
                    next();
                    type();
                }
                if (optional("="))
                    parseExpression();
                expect(";");
            } else {
                throw Broken{};
            }
        }
    }

    // expand Type$name(parameters) as Type { body }, after its "$" where it has one
    void expansion()
    {
        if (!isName(m_pos, "expand"))
            throw Broken{};
        next();
        type();
        expect("$");
        name();
        functionRest();
    }

    // Statements up to the "}" that closes the block; its "{" is read.
    void body()
    {
        Saved saved(*this);
        saved.m_keepsOrder = true;
        m_block = ++m_blocks;
        m_order = 0;
        m_scopes.append(Scope());
        while (!optional("}")) {
            if (at(Type::End))
                throw Broken{};
            const qsizetype start = m_pos;
            try {
                statement();
            } catch (const Broken &) {
                recover(start);
                if (at(Type::End))
                    break;
            }
        }
    }

    // --- statements ---

    void statement()
    {
        const Depth depth(*this);
        const int order = m_order++;
        if (optional("{"))
            return body();
        if (keyword("return")) {
            next();
            if (!symbol(";"))
                parseExpression();
            return expect(";");
        }
        if (keyword("var") || keyword("val"))
            return declaration(order);
        if (keyword("if")) {
            next();
            parseExpression();
            statement();
            if (keyword("else")) {
                next();
                statement();
            }
            return;
        }
        if (keyword("for")) {
            next();
            Scope variables;
            variables.insert(name(), std::nullopt);
            while (optional(","))
                variables.insert(name(), std::nullopt);
            if (!keyword("in"))
                throw Broken{};
            next();
            parseExpression();
            return loopBody(variables);
        }
        if (keyword("while")) {
            next();
            parseExpression();
            return loopBody({});
        }
        if (keyword("version")) {
            next();
            next();
            return expect(";");
        }
        if (keyword("break") || keyword("continue")) {
            next();
            return expect(";");
        }
        const qsizetype first = m_pos;
        QStringList uses;
        Parsed parsed;
        {
            const Saved saved(*this);
            m_uses = &uses;
            parsed = parseExpression();
        }
        expect(";");
        if (!parsed.chain)
            return;
        // A variable given a new value stands for nothing known from here on.
        if (parsed.assignedFirst && token(first).type == Type::Name && isSymbol(first + 1, "=")) {
            if (Scope *scope = scopeOf(text(first))) {
                scope->insert(text(first), std::nullopt);
                return;
            }
        }
        const Link &last = parsed.chain->links.isEmpty() ? Link() : parsed.chain->links.constLast();
        if (!last.call && !parsed.assignedFirst)
            return;
        // A name given a value is no property set.
        if (parsed.assignedFirst && !parsed.chain->receiver && parsed.chain->links.size() < 2)
            return;
        Statement statement = made(first, parsed, order);
        statement.uses = std::move(uses);
        if (parsed.assignedFirst)
            statement.assigned = expression(*parsed.assignedFirst, parsed.assignedLast);
        m_script.statements.append(std::move(statement));
    }

    void loopBody(const Scope &variables)
    {
        const Saved saved(*this);
        m_places |= Place::Loop;
        m_scopes.append(variables);
        statement();
    }

    // var name as Type = value; the name stands for the value from here on, a chain or nothing known.
    void declaration(int order)
    {
        const qsizetype first = m_pos;
        next();
        const QString declared = name();
        if (keyword("as")) {
            next();
            type();
        }
        const qsizetype lastWord = m_pos - 1;
        std::optional<Chain> value;
        if (optional("=")) {
            const Parsed parsed = parseExpression();
            expect(";");
            if (parsed.chain && !parsed.assignedFirst) {
                value = elsewhere(*parsed.chain);
                const bool calls = std::any_of(parsed.chain->links.cbegin(), parsed.chain->links.cend(),
                                               [](const Link &link) { return link.call; });
                if (calls) {
                    Statement statement = made(first, parsed, order);
                    statement.declares = declared;
                    statement.declaration = wordsOf(first, lastWord);
                    m_script.statements.append(std::move(statement));
                }
            }
        } else {
            expect(";");
        }
        declare(declared, value);
    }

    // The tokens first to last as one line: one blank where blanks, line breaks or comments stood; *comments says
    // whether a comment stood between two of them.
    QString wordsOf(qsizetype first, qsizetype last, bool *comments = nullptr) const
    {
        QByteArray line;
        line.reserve(token(last).begin + token(last).size - token(first).begin);
        for (qsizetype i = first; i <= last; ++i) {
            if (i > first) {
                const qsizetype gapBegin = token(i - 1).begin + token(i - 1).size;
                const QByteArrayView gap = m_bytes.sliced(gapBegin, token(i).begin - gapBegin);
                if (!gap.isEmpty())
                    line += ' ';
                if (comments && std::any_of(gap.cbegin(), gap.cend(), [](char c) { return !isBlank(c); }))
                    *comments = true;
            }
            line += bytes(token(i));
        }
        return QString::fromUtf8(line);
    }

    Statement made(qsizetype first, const Parsed &parsed, int order) const
    {
        Statement statement;
        const qsizetype last = m_pos - 1; // the ";"
        statement.begin = token(first).begin;
        statement.end = token(last).begin + token(last).size;
        statement.line = token(first).line;
        statement.places = m_places;
        statement.chain = *parsed.chain;
        statement.head = parsed.head;
        statement.headValue = parsed.headValue;
        statement.block = m_block;
        statement.order = order;
        {
            const qsizetype gapBegin = first > 0 ? token(first - 1).begin + token(first - 1).size : 0;
            const QByteArrayView gap = m_bytes.sliced(gapBegin, token(first).begin - gapBegin);
            statement.commentBefore = std::any_of(gap.cbegin(), gap.cend(), [](char c) { return !isBlank(c); });
        }
        statement.oneLine = wordsOf(first, last, &statement.comments);
        return statement;
    }

    // --- types ---

    void type()
    {
        const Depth depth(*this);
        if (at(Type::Keyword) && !keyword("function")) {
            next();
        } else if (at(Type::Name)) {
            next();
            while (optional("."))
                name();
        } else if (keyword("function")) {
            next();
            expect("(");
            if (!optional(")")) {
                do
                    type();
                while (optional(","));
                expect(")");
            }
            type();
        } else if (optional("[")) {
            type();
            expect("]");
        } else {
            throw Broken{};
        }
        while (optional("[")) {
            if (!optional("]")) {
                type();
                expect("]");
            }
        }
        // ZenUtils: int[string]$orderly, a map that keeps its order.
        if (m_zenUtils && symbol("$") && isName(m_pos + 1, "orderly"))
            m_pos += 2;
    }

    // --- expressions ---

    // = += -= ~= *= /= %= |= &= ^=
    static bool isAssignment(QByteArrayView op)
    {
        if (op.size() == 1)
            return op[0] == '=';
        return op.size() == 2 && op[1] == '=' && QByteArrayView("+-~*/%|&^?").contains(op[0]);
    }

    // || && | ^ & == != < <= > >= + - ~ * / % .. and the words in, has, to; ZenUtils' ??.
    bool atBinaryOperator() const
    {
        const ScriptToken &t = token(m_pos);
        if (t.type == Type::Keyword)
            return keyword("in") || keyword("has");
        if (t.type == Type::Name)
            return isName(m_pos, "to");
        if (t.type != Type::Symbol)
            return false;
        const QByteArrayView op = bytes(t);
        if (op.size() == 1)
            return QByteArrayView("|^&<>+-~*/%").contains(op[0]);
        if (op.size() != 2)
            return false;
        return op == "||" || op == "&&" || op == "==" || op == "!=" || op == "<=" || op == ">=" || op == ".."
               || op == "??";
    }

    Parsed parseExpression()
    {
        const Depth depth(*this);
        Parsed parsed = conditional();
        if (at(Type::Symbol) && isAssignment(bytes(token(m_pos)))) {
            const bool plain = symbol("=");
            next();
            const Parsed value = parseExpression();
            if (plain && parsed.chain) {
                parsed.assignedFirst = value.first;
                parsed.assignedLast = value.last;
            } else {
                parsed.chain.reset();
            }
            parsed.last = value.last;
        }
        return parsed;
    }

    Parsed conditional()
    {
        Parsed parsed = binary();
        if (optional("?")) {
            binary();
            expect(":");
            parsed.last = conditional().last;
            parsed.chain.reset();
        }
        return parsed;
    }

    Parsed binary()
    {
        Parsed parsed = unary();
        while (atBinaryOperator()) {
            next();
            parsed.last = unary().last;
            parsed.chain.reset();
        }
        return parsed;
    }

    Parsed unary()
    {
        const Depth depth(*this);
        if (symbol("!") || symbol("-")) {
            const qsizetype first = next();
            Parsed parsed = unary();
            parsed.first = first;
            parsed.chain.reset();
            return parsed;
        }
        return postfix();
    }

    Parsed postfix()
    {
        Parsed parsed = primary();
        while (true) {
            if (optional("?.")) {
                // ZenUtils: a member only where the value is not null, no path of the catalog's.
                if (!at(Type::Name) && !at(Type::Keyword) && !at(Type::String))
                    throw Broken{};
                next();
                parsed.chain.reset();
            } else if (optional(".")) {
                if (!at(Type::Name) && !at(Type::Keyword) && !at(Type::String))
                    throw Broken{};
                const qsizetype i = next();
                if (parsed.chain) {
                    const QString shown = token(i).type == Type::String ? stringValue(text(i)) : name(i);
                    parsed.chain->links.append({shown, false, {}});
                }
            } else if (optional("(")) {
                QList<Expression> arguments;
                if (!optional(")")) {
                    {
                        const Saved saved(*this);
                        ++m_arguments;
                        do {
                            const Parsed argument = parseExpression();
                            arguments.append(expression(argument.first, argument.last));
                        } while (optional(","));
                    }
                    expect(")");
                }
                // A call of what a call gave, or of a bracket, is no path.
                if (parsed.chain && (parsed.chain->links.isEmpty() || parsed.chain->links.constLast().call)) {
                    parsed.chain.reset();
                } else if (parsed.chain) {
                    parsed.chain->links.last().call = true;
                    parsed.chain->links.last().arguments = std::move(arguments);
                }
            } else if (optional("[")) {
                parseExpression();
                expect("]");
                parsed.chain.reset();
            } else if (keyword("as") || keyword("instanceof")) {
                next();
                type();
                parsed.chain.reset();
            } else {
                break;
            }
            parsed.last = m_pos - 1;
        }
        return parsed;
    }

    Parsed primary()
    {
        const Depth depth(*this);
        Parsed parsed;
        parsed.first = m_pos;
        const ScriptToken &t = token(m_pos);
        switch (t.type) {
        case Type::Integer:
        case Type::Decimal:
        case Type::String:
            next();
            break;
        case Type::Keyword:
            if (keyword("true") || keyword("false") || keyword("null")) {
                next();
            } else if (keyword("function")) {
                next();
                functionRest();
            } else {
                throw Broken{};
            }
            break;
        case Type::Name:
            nameReference(parsed);
            break;
        case Type::Symbol:
            if (symbol("<")) {
                bracket(parsed);
            } else if (optional("[")) {
                while (!optional("]")) {
                    parseExpression();
                    if (!optional(",")) {
                        expect("]");
                        break;
                    }
                }
            } else if (optional("{")) {
                while (!optional("}")) {
                    parseExpression();
                    expect(":");
                    parseExpression();
                    if (!optional(",")) {
                        expect("}");
                        break;
                    }
                }
            } else if (optional("(")) {
                parseExpression();
                expect(")");
            } else {
                throw Broken{};
            }
            break;
        default:
            throw Broken{};
        }
        parsed.last = m_pos - 1;
        return parsed;
    }

    // <minecraft:stone:1>: the tokens up to ">" name a game object.
    void bracket(Parsed &parsed)
    {
        const qsizetype first = next();
        while (!symbol(">"))
            next();
        const qsizetype last = next();
        Chain chain;
        chain.receiver = expression(first, last);
        parsed.chain = chain;
    }

    // A name: what it stands for, and oreDict.name for <ore:name>.
    void nameReference(Parsed &parsed)
    {
        const qsizetype first = next();
        const QString written = name(first);
        const std::optional<std::optional<Chain>> found = lookUp(written);
        if (found && !*found)
            return; // a variable the reader knows nothing of
        if (found) {
            parsed.chain = **found;
            parsed.head = written;
            parsed.headValue = **found;
            if (m_uses && m_arguments > 0)
                m_uses->append((*found)->text());
            return;
        }
        if (written == u"oreDict" && symbol(".") && at(Type::Name, 1) && !isSymbol(m_pos + 2, "(")) {
            next();
            const QString entry = text(next());
            Chain chain;
            chain.receiver = Expression{u"<ore:"_s + entry + u'>', -1, -1, Form::Bracket, u"ore"_s, false};
            parsed.chain = chain;
            parsed.head = written + u'.' + entry;
            parsed.headValue = chain;
            return;
        }
        Chain chain;
        chain.links.append({written, false, {}});
        parsed.chain = chain;
    }
};

// A token as two pieces of script are compared: strings by their values, fluids as liquids.
QString comparable(QByteArrayView bytes, const ScriptToken &token)
{
    const QByteArrayView text = bytes.sliced(token.begin, token.size);
    if (token.type == Type::String)
        return u'"' + stringValue(QString::fromUtf8(text));
    if (token.type == Type::Name && text == "fluid")
        return u"liquid"_s;
    return QString::fromUtf8(text);
}

// The tokens of a text as compared, and where each begins.
struct Compared
{
    QStringList tokens;
    QList<qsizetype> begins; // in UTF-16 units of the text
    QList<qsizetype> ends;
};

// How many UTF-16 units the UTF-8 bytes make.
qsizetype utf16Length(QByteArrayView bytes)
{
    qsizetype length = 0;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80 || byte >= 0xC0)
            length += byte >= 0xF0 ? 2 : 1;
    }
    return length;
}

Compared compared(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    const QList<ScriptToken> tokens = check::scriptTokens(bytes);
    Compared out;
    qsizetype read = 0;    // bytes counted so far
    qsizetype counted = 0; // the UTF-16 units they make
    for (qsizetype i = 0; i + 1 < tokens.size(); ++i) {
        const ScriptToken &token = tokens[i];
        // A comma before a closing bracket says nothing.
        const ScriptToken &following = tokens[i + 1];
        if (token.type == Type::Symbol && bytes.sliced(token.begin, token.size) == "," && following.type == Type::Symbol
            && following.size == 1
            && (bytes[following.begin] == ']' || bytes[following.begin] == '}' || bytes[following.begin] == ')'))
            continue;
        out.tokens.append(comparable(bytes, token));
        counted += utf16Length(QByteArrayView(bytes).sliced(read, token.begin - read));
        read = token.begin;
        out.begins.append(counted);
        out.ends.append(counted + utf16Length(QByteArrayView(bytes).sliced(token.begin, token.size)));
    }
    return out;
}

} // namespace

QString Chain::text() const
{
    QStringList parts;
    if (receiver)
        parts.append(receiver->text);
    for (const Link &link : links) {
        if (!link.call) {
            parts.append(link.name);
            continue;
        }
        QStringList arguments;
        for (const Expression &argument : link.arguments)
            arguments.append(argument.text);
        parts.append(link.name + u'(' + arguments.join(u',') + u')');
    }
    return parts.join(u'.');
}

Script readScript(QByteArrayView bytes, const Names &globals, check::Dialect dialect)
{
    return Parser(bytes, globals, dialect).read();
}

std::optional<QList<Expression>> readArguments(const QString &text)
{
    // The arguments as a call of the one statement of a script: "f(" text ");".
    const QByteArray script = "f(" + text.toUtf8() + "\n);";
    const Script read = readScript(script);
    if (read.statements.size() != 1 || read.statements[0].chain.links.size() != 1
        || read.statements[0].end != script.size())
        return std::nullopt;
    QList<Expression> arguments = read.statements[0].chain.links[0].arguments;
    for (Expression &argument : arguments) {
        argument.begin = QString::fromUtf8(QByteArrayView(script).sliced(2, argument.begin - 2)).size();
        argument.end = argument.begin + argument.text.size();
    }
    return arguments;
}

bool sameScript(const QString &a, const QString &b)
{
    return compared(a).tokens == compared(b).tokens;
}

QString withHead(const QString &statement, qsizetype skip, const QString &value, const QString &head)
{
    const Compared in = compared(statement);
    const QStringList wanted = compared(value).tokens;
    if (wanted.isEmpty() || in.tokens.mid(skip, wanted.size()) != wanted)
        return statement;
    const qsizetype last = skip + wanted.size() - 1;
    return statement.left(in.begins[skip]) + head + statement.mid(in.ends[last]);
}

bool hasComments(QByteArrayView script)
{
    const QList<ScriptToken> tokens = check::scriptTokens(script);
    qsizetype gap = 0;
    for (const ScriptToken &token : tokens) {
        const QByteArrayView between = script.sliced(gap, token.begin - gap);
        if (std::any_of(between.cbegin(), between.cend(), [](char c) { return !isBlank(c); }))
            return true;
        gap = token.begin + token.size;
    }
    return false;
}

QString stringValue(QStringView literal)
{
    if (literal.size() < 2)
        return literal.toString();
    const QStringView inside = literal.sliced(1, literal.size() - 2);
    QString value;
    value.reserve(inside.size());
    for (qsizetype i = 0; i < inside.size(); ++i) {
        const QChar c = inside[i];
        if (c != u'\\' || i + 1 >= inside.size()) {
            value += c;
            continue;
        }
        const QChar e = inside[++i];
        switch (e.unicode()) {
        case 'b':
            value += u'\b';
            break;
        case 'f':
            value += u'\f';
            break;
        case 'n':
            value += u'\n';
            break;
        case 'r':
            value += u'\r';
            break;
        case 't':
            value += u'\t';
            break;
        case 'u': {
            bool ok = false;
            const uint code = i + 4 < inside.size() ? inside.sliced(i + 1, 4).toUInt(&ok, 16) : 0;
            if (ok) {
                value += QChar(char16_t(code));
                i += 4;
            } else {
                value += u"\\u"_s;
            }
            break;
        }
        default:
            value += e;
        }
    }
    return value;
}

} // namespace qm::statements
