// SPDX-License-Identifier: GPL-3.0-or-later
// The script check follows the game's own ZenScript reader closely: the same tokens (a longest-match scanner
// that never backs up), the same one-token lookahead, the same statement and expression rules, and errors
// reported where that reader reports them. Where the reader stops at its first error, this one goes on at
// the next statement.
#include "check/check.h"
#include "check/check_internal.h"
#include "check/tokens.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <string_view>
#include <vector>

namespace qm::check {

namespace {

// The game's token kinds; K... are its keywords.
// clang-format off
enum TokenKind : unsigned char {
    End, Error, Id, IntValue, FloatValue, StringValue,
    AOpen, AClose, SqOpen, SqClose, Dot2, Dot, Comma,
    PlusAssign, Plus, MinusAssign, Minus, MulAssign, Mul, DivAssign, Div, ModAssign, Mod,
    OrAssign, Or, Or2, AndAssign, And2, And, XorAssign, Xor, Quest, Colon, BrOpen, BrClose,
    TildeAssign, Tilde, Semicolon, LtEq, Lt, GtEq, Gt, Eq, Assign, NotEq, Not, Dollar,
    // ZenUtils' own: ?? ?= ?. and `template strings`
    Quest2, QuestAssign, QuestDot, Template,
    KAny, KBool, KByte, KShort, KInt, KLong, KFloat, KDouble, KString, KFunction, KIn, KVoid, KAs, KVersion,
    KIf, KElse, KFor, KReturn, KVar, KVal, KWhile, KBreak, KContinue, KNull, KTrue, KFalse, KImport, KGlobal,
    KStatic, KInstanceof, KZenClass, KZenConstructor,
};
// clang-format on

struct Keyword
{
    std::string_view text;
    TokenKind type;
};

// clang-format off
constexpr Keyword keywords[] = {
    {"any", KAny}, {"bool", KBool}, {"byte", KByte}, {"short", KShort}, {"int", KInt}, {"long", KLong},
    {"float", KFloat}, {"double", KDouble}, {"string", KString}, {"function", KFunction}, {"in", KIn},
    {"has", KIn}, {"void", KVoid}, {"as", KAs}, {"version", KVersion}, {"if", KIf}, {"else", KElse},
    {"for", KFor}, {"return", KReturn}, {"var", KVar}, {"val", KVal}, {"global", KGlobal}, {"static", KStatic},
    {"instanceof", KInstanceof}, {"while", KWhile}, {"break", KBreak}, {"continue", KContinue},
    {"null", KNull}, {"true", KTrue}, {"false", KFalse}, {"import", KImport},
    {"frigginClass", KZenClass}, {"frigginConstructor", KZenConstructor},
    {"zenClass", KZenClass}, {"zenConstructor", KZenConstructor},
};
// clang-format on

TokenKind keywordOrId(const unsigned char *text, qsizetype size)
{
    const std::string_view word(reinterpret_cast<const char *>(text), size_t(size));
    // Most words are names: their length or first letter turns nearly every keyword down before a comparison.
    for (const Keyword &keyword : keywords) {
        if (keyword.text.size() == word.size() && keyword.text.front() == word.front() && keyword.text == word)
            return keyword.type;
    }
    return Id;
}

struct Token
{
    TokenKind type = End;
    Position start;
    Position end; // right after the token: where the reader stands while this token is the lookahead
    qsizetype begin = 0;
    qsizetype size = 0;
    bool firstOnLine = false;
    // Error tokens only
    Kind errorKind = Kind::InvalidCharacter;
    Position errorAt;
    qsizetype errorBegin = 0;
    qsizetype errorSize = 0;
    Cause errorCause = Cause::None;
};

bool isIdStart(int c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool isDigit(int c)
{
    return c >= '0' && c <= '9';
}
bool isHex(int c)
{
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Operators by their first character: the token alone, and up to two characters that make a pair with it.
struct Operator
{
    TokenKind single = End;
    char second = 0; // "+" then "=" makes "+="
    TokenKind pair = End;
    char otherSecond = 0; // "|" then "|" makes "||", where "|" then "=" makes "|="
    TokenKind otherPair = End;
};

constexpr std::array<Operator, 128> operators = [] {
    std::array<Operator, 128> table{};
    const auto set = [&table](char first, TokenKind single, char second = 0, TokenKind pair = End, char otherSecond = 0,
                              TokenKind otherPair = End) {
        table[size_t(first)] = {single, second, pair, otherSecond, otherPair};
    };
    set('{', AOpen), set('}', AClose), set('[', SqOpen), set(']', SqClose), set('(', BrOpen), set(')', BrClose);
    set(',', Comma), set(';', Semicolon), set('?', Quest), set(':', Colon), set('$', Dollar);
    set('.', Dot, '.', Dot2), set('+', Plus, '=', PlusAssign), set('-', Minus, '=', MinusAssign);
    set('*', Mul, '=', MulAssign), set('/', Div, '=', DivAssign), set('%', Mod, '=', ModAssign);
    set('|', Or, '=', OrAssign, '|', Or2), set('&', And, '=', AndAssign, '&', And2), set('^', Xor, '=', XorAssign);
    set('~', Tilde, '=', TildeAssign), set('<', Lt, '=', LtEq), set('>', Gt, '=', GtEq), set('=', Assign, '=', Eq);
    set('!', Not, '=', NotEq);
    return table;
}();

class Lexer : public Reader
{
public:
    Lexer(QByteArrayView bytes, QList<Problem> &problems, Dialect dialect)
        : Reader(bytes, problems)
        , m_zenUtils(dialect == Dialect::ZenUtils)
    {
        // The game reads the mark as a character that no token may start with.
        if (skipByteOrderMark())
            addProblem(m_problems, {1, 1}, Kind::ByteOrderMark);
    }

    // A reader of the part of bytes from offset on, which stands at this line and column.
    Lexer(QByteArrayView bytes, QList<Problem> &problems, Dialect dialect, qsizetype offset, Position at)
        : Reader(bytes, problems)
        , m_zenUtils(dialect == Dialect::ZenUtils)
    {
        seek(offset, at);
    }

    // Inside a template string's text: steps over the text up to the next "${" and past it; false at the end.
    // The text is read as ZenUtils reads it, in ZenScript's tokens: a quoted string in it is text, "${"
    // included.
    bool nextInterpolation()
    {
        const InText text(*this);
        while (m_pos < m_size) {
            const int c = m_data[m_pos];
            if (c == '$' && at(1) == '{') {
                advance();
                advance();
                m_prevEndLine = m_line;
                return true;
            }
            if (c == '\\' && m_pos + 1 < m_size) {
                advance();
                advance();
            } else if ((c == '"' || c == '\'') && closesLater(c)) {
                advance();
                while (m_data[m_pos] != c) {
                    if (m_data[m_pos] == '\\')
                        advance();
                    advance();
                }
                advance();
            } else {
                advance();
            }
        }
        return false;
    }

    Token next()
    {
        Token token;
        if (!skipBlanks(token)) {
            finish(token);
            return token;
        }
        token.start = position();
        token.begin = m_pos;
        scan(token);
        finish(token);
        return token;
    }

    // The preprocessor line "#ignoreBracketErrors" makes the game only note brackets it cannot resolve.
    bool ignoresBracketErrors() const { return m_ignoreBracketErrors; }

private:
    int m_prevEndLine = 0;
    bool m_ignoreBracketErrors = false;
    bool m_zenUtils = false;

    // Whether a quote at the current place has its closing one before the end.
    bool closesLater(int quote) const
    {
        for (qsizetype i = m_pos + 1; i < m_size; ++i) {
            if (m_data[i] == '\\')
                ++i;
            else if (m_data[i] == quote)
                return true;
        }
        return false;
    }

    void finish(Token &token)
    {
        if (token.type == End) {
            token.start = position();
            token.begin = m_pos;
        }
        token.end = position();
        token.size = m_pos - token.begin;
        token.firstOnLine = token.start.line > m_prevEndLine;
        m_prevEndLine = token.end.line;
    }

    // While it lives, the reader is inside a comment or a string.
    struct InText
    {
        explicit InText(Lexer &lexer)
            : m_lexer(lexer)
            , m_was(lexer.m_inText)
        {
            lexer.m_inText = true;
        }
        ~InText() { m_lexer.m_inText = m_was; }
        InText(const InText &) = delete;
        InText &operator=(const InText &) = delete;
        Lexer &m_lexer;
        bool m_was;
    };

    void skipLine()
    {
        const InText comment(*this);
        while (m_pos < m_size && m_data[m_pos] != '\n')
            advance();
        if (m_pos < m_size)
            advance();
    }

    // Skips blanks and comments; false at the end of the text (token stays End) or on an unclosed comment.
    bool skipBlanks(Token &token)
    {
        while (m_pos < m_size) {
            const int c = m_data[m_pos];
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
                advance();
            } else if (c == '#' || (c == '/' && at(1) == '/')) {
                if (c == '#' && startsWith("#ignoreBracketErrors") && (at(20) < 0 || std::isspace(at(20))))
                    m_ignoreBracketErrors = true;
                skipLine();
            } else if (c == '/' && at(1) == '*') {
                token.start = position();
                token.begin = m_pos;
                const InText comment(*this);
                advance();
                advance();
                while (true) {
                    if (m_pos >= m_size) {
                        error(token, Kind::UnterminatedComment, position(), m_pos, 0);
                        return false;
                    }
                    if (m_data[m_pos] == '*' && at(1) == '/') {
                        advance();
                        advance();
                        break;
                    }
                    advance();
                }
            } else {
                return true;
            }
        }
        return false;
    }

    void error(Token &token, Kind kind, Position where, qsizetype begin, qsizetype size, Cause cause = Cause::None)
    {
        token.type = Error;
        token.errorKind = kind;
        token.errorAt = where;
        token.errorBegin = begin;
        token.errorSize = size;
        token.errorCause = cause;
    }

    void scan(Token &token)
    {
        const int c = m_data[m_pos];
        if (isIdStart(c)) {
            while (m_pos < m_size && (isIdStart(m_data[m_pos]) || isDigit(m_data[m_pos])))
                advance();
            token.type = keywordOrId(m_data + token.begin, m_pos - token.begin);
            return;
        }
        if (isDigit(c) || (c == '-' && isDigit(at(1)))) {
            scanNumber(token);
            return;
        }
        if (c == '"' || c == '\'') {
            scanString(token, c);
            return;
        }
        if (m_zenUtils && c == '`') {
            scanTemplate(token);
            return;
        }
        if (m_zenUtils && c == '?' && (at(1) == '?' || at(1) == '=' || at(1) == '.')) {
            token.type = at(1) == '?' ? Quest2 : at(1) == '=' ? QuestAssign : QuestDot;
            advance();
            advance();
            return;
        }
        if (c < 0x80 && operators[c].single != End) {
            const Operator &op = operators[c];
            advance();
            token.type = op.single;
            if (op.second != 0 && at() == op.second) {
                advance();
                token.type = op.pair;
            } else if (op.otherSecond != 0 && at() == op.otherSecond) {
                advance();
                token.type = op.otherPair;
            }
            return;
        }
        const Position where = position();
        const qsizetype begin = m_pos;
        static constexpr char placeholder[] = "必填";
        const qsizetype placeholderSize = qsizetype(sizeof placeholder) - 1;
        const bool isPlaceholder =
            m_size - m_pos >= placeholderSize && std::memcmp(m_data + m_pos, placeholder, size_t(placeholderSize)) == 0;
        advance();
        error(token, Kind::InvalidCharacter, where, begin, m_pos - begin,
              isPlaceholder ? Cause::Placeholder : Cause::None);
    }

    // The scanner never backs up: "1." not followed by a digit is an error at the character after the dot.
    void scanNumber(Token &token)
    {
        if (at() == '-')
            advance();
        if (at() == '0') {
            advance();
            if (m_data[token.begin] != '-' && at() == 'x') {
                advance();
                while (isHex(at()))
                    advance();
                token.type = IntValue;
                return;
            }
        } else {
            while (isDigit(at()))
                advance();
        }
        if (at() == '.') {
            advance();
            if (!isDigit(at()))
                return badNumber(token);
            while (isDigit(at()))
                advance();
            if (at() == 'e' || at() == 'E') {
                advance();
                if (at() == '+' || at() == '-')
                    advance();
                if (!isDigit(at()))
                    return badNumber(token);
                while (isDigit(at()))
                    advance();
            }
            if (at() == 'f' || at() == 'F' || at() == 'd' || at() == 'D')
                advance();
            token.type = FloatValue;
            return;
        }
        if (at() == 'l' || at() == 'L')
            advance();
        token.type = IntValue;
    }

    void badNumber(Token &token) { error(token, Kind::InvalidNumber, position(), token.begin, m_pos - token.begin); }

    // A string, up to its closing quote: its escapes are \' \" \\ \/ \b \f \n \r \t and \uXXXX.
    void scanString(Token &token, int quote) { scanQuoted(token, quote, "'\"\\/bfnrt", StringValue); }

    // ZenUtils' `text ${expression} text`: up to the next backtick, across lines; its escapes are \\ \` \$ \b
    // \f \n \r \t and \uXXXX. What stands between "${" and "}" is read by the parser.
    void scanTemplate(Token &token) { scanQuoted(token, '`', "\\`$bfnrt", Template); }

    // Text between quotes, with the escapes named (a backslash and one of them) and \uXXXX.
    void scanQuoted(Token &token, int quote, std::string_view escapes, TokenKind type)
    {
        const InText string(*this);
        advance();
        while (true) {
            if (m_pos >= m_size)
                return error(token, Kind::UnterminatedString, position(), m_pos, 0);
            const int c = m_data[m_pos];
            if (c == quote) {
                advance();
                token.type = type;
                return;
            }
            if (c != '\\') {
                advance();
                continue;
            }
            const qsizetype escape = m_pos;
            advance();
            const int e = at();
            if (e >= 0 && escapes.find(char(e)) != std::string_view::npos) {
                advance();
                continue;
            }
            int hexDigits = 0;
            if (e == 'u') {
                advance();
                while (hexDigits < 4 && isHex(at())) {
                    advance();
                    ++hexDigits;
                }
                if (hexDigits == 4)
                    continue;
            }
            if (m_pos >= m_size)
                return error(token, Kind::UnterminatedString, position(), m_pos, 0);
            error(token, Kind::InvalidEscape, position(), escape, m_pos + 1 - escape);
            skipRestOfString(quote);
            return;
        }
    }

    // After a bad escape, the string's remainder is not read as script.
    void skipRestOfString(int quote)
    {
        const InText string(*this);
        while (m_pos < m_size && m_data[m_pos] != quote) {
            if (m_data[m_pos] == '\\' && m_pos + 1 < m_size)
                advance();
            advance();
        }
        if (m_pos < m_size)
            advance();
    }
};

struct Failure
{
};

constexpr int maxDepth = 2000;

class Parser
{
public:
    Parser(QByteArrayView bytes, QList<Problem> &problems, Dialect dialect)
        : m_lexer(bytes, problems, dialect)
        , m_problems(problems)
        , m_dialect(dialect)
    {}

    // The parser of a template string's text, from its first character (at offset, standing at `at`) up to
    // its closing backtick (the end of bytes).
    Parser(QByteArrayView bytes, QList<Problem> &problems, Dialect dialect, qsizetype offset, Position at)
        : m_lexer(bytes, problems, dialect, offset, at)
        , m_problems(problems)
        , m_dialect(dialect)
        , m_inTemplate(true)
    {}

    // Each "${expression}" of the template's text.
    void parseInterpolations()
    {
        try {
            while (!m_finished && m_lexer.nextInterpolation()) {
                m_cur = m_lexer.next();
                if (m_cur.type == Error)
                    failLex(m_cur);
                expression();
                if (!at(AClose))
                    fail(m_cur.start, Kind::Expected, QStringLiteral("}"));
                // The lexer stands right after the "}": the template's text goes on there.
            }
        } catch (const Failure &) {
            // One problem per template string.
        }
    }

    void parseFile()
    {
        try {
            m_cur = m_lexer.next();
            while (!m_finished && at(KImport))
                guarded(false, [this] { parseImport(); });
            while (!m_finished && !at(End))
                guarded(false, [this] { topLevel(); });
        } catch (const Failure &) {
            // The end of the text was reached inside a statement, or too many problems.
        }
        if (m_lexer.ignoresBracketErrors()) {
            m_problems.removeIf([](const Problem &problem) {
                return problem.kind == Kind::EmptyBracket || problem.kind == Kind::BracketWithoutName;
            });
        }
    }

    // One expression and nothing after it: what a box holds that stands for one argument of a call.
    void parseExpression()
    {
        m_expressionAlone = true;
        try {
            m_cur = m_lexer.next();
            if (at(Error))
                failLex(m_cur);
            expression();
            if (!at(End)) {
                const Token extra = next();
                fail(extra.start, Kind::Unexpected, tokenText(extra));
            }
        } catch (const Failure &) {
            // The first problem is the one that counts.
        }
    }

private:
    Lexer m_lexer;
    QList<Problem> &m_problems;
    Dialect m_dialect;
    bool m_inTemplate = false; // the text of a template string, which ends at its backtick
    Token m_cur;               // the lookahead
    Token m_prev;              // the token consumed last
    bool m_skipping = false;
    bool m_reported = false; // the lookahead is an error token already reported
    bool m_finished = false;
    bool m_expressionAlone = false;
    int m_depth = 0;
    // The brackets read and not yet closed, innermost last: "(", "[" or "{".
    std::vector<TokenKind> m_open;

    struct Depth
    {
        explicit Depth(Parser &parser)
            : m_parser(parser)
        {
            if (++m_parser.m_depth > maxDepth) {
                --m_parser.m_depth;
                m_parser.fail(m_parser.m_cur.start, Kind::TooDeep);
            }
        }
        ~Depth() { --m_parser.m_depth; }
        Depth(const Depth &) = delete;
        Depth &operator=(const Depth &) = delete;
        Parser &m_parser;
    };

    // --- the token stream ---

    bool at(TokenKind type) const { return m_cur.type == type; }
    bool atWord(const char *word) const
    {
        const qsizetype size = qsizetype(std::strlen(word));
        return m_cur.type == Id && m_cur.size == size && m_lexer.text(m_cur.begin, size) == QLatin1StringView(word);
    }

    void advance()
    {
        if (m_cur.type == BrOpen || m_cur.type == SqOpen || m_cur.type == AOpen)
            m_open.push_back(m_cur.type);
        else if ((m_cur.type == BrClose || m_cur.type == SqClose || m_cur.type == AClose) && !m_open.empty())
            m_open.pop_back();
        m_prev = m_cur;
        m_cur = m_lexer.next();
        m_reported = false;
        if (m_cur.type == Error && !m_skipping)
            failLex(m_cur);
    }

    Token next()
    {
        if (at(End))
            failEnd();
        const Token token = m_cur;
        advance();
        return token;
    }

    bool optional(TokenKind type)
    {
        if (m_cur.type != type)
            return false;
        advance();
        return true;
    }

    // A missing token is reported where the game's reader stands: right after the lookahead token.
    void required(TokenKind type, const char *what, Cause cause = Cause::None)
    {
        if (m_cur.type == type)
            return advance();
        if (at(End))
            failEnd();
        fail(m_cur.end, Kind::Expected, QString::fromLatin1(what), cause);
    }

    // --- problems and recovery ---

    void record(Position where, Kind kind, const QString &detail = {}, Cause cause = Cause::None)
    {
        if (m_finished)
            return;
        addProblem(m_problems, where, kind, detail, cause);
        if (m_problems.size() >= maxProblems)
            m_finished = true;
    }

    [[noreturn]] void fail(Position where, Kind kind, const QString &detail = {}, Cause cause = Cause::None)
    {
        record(where, kind, detail, cause);
        throw Failure{};
    }

    bool zenUtils() const { return m_dialect == Dialect::ZenUtils; }

    [[noreturn]] void failEnd()
    {
        if (m_inTemplate) {
            // The interpolation runs into the template's closing backtick.
            record(m_lexer.position(), Kind::Expected, QStringLiteral("}"));
            throw Failure{};
        }
        record(m_lexer.position(), Kind::UnexpectedEnd);
        m_finished = true;
        throw Failure{};
    }

    [[noreturn]] void failLex(const Token &token)
    {
        if (m_reported)
            throw Failure{};
        m_reported = true;
        const bool atEnd = token.errorKind == Kind::UnterminatedString || token.errorKind == Kind::UnterminatedComment;
        QString detail;
        if (token.errorKind == Kind::InvalidCharacter)
            detail = characterText(m_lexer.text(token.errorBegin, token.errorSize));
        else if (token.errorSize > 0)
            detail = m_lexer.text(token.errorBegin, token.errorSize);
        record(token.errorAt, token.errorKind, detail, token.errorCause);
        if (atEnd)
            m_finished = true;
        throw Failure{};
    }

    QString tokenText(const Token &token) const
    {
        return token.type == Error ? QString() : m_lexer.text(token.begin, std::min<qsizetype>(token.size, 60));
    }

    // Runs one statement; after a failure, skips the rest of it, so that each statement gives one problem at
    // most and the next problem is one of its own.
    template <typename F>
    void guarded(bool inBlock, F &&parse)
    {
        const qsizetype start = m_cur.begin;
        const size_t open = m_open.size();
        try {
            if (at(Error))
                failLex(m_cur);
            parse();
        } catch (const Failure &) {
            if (m_finished)
                throw;
            recover(inBlock, start, open);
        }
    }

    // Skips to the end of the failed statement: the brackets it opened are closed first, so that a statement
    // over several lines is skipped whole. Then it ends at a ";" that ends its line, before a "}" that closes
    // the block, or at the first token of a later line. A ";" that ends its line directly inside "(" or "["
    // ends it too, since no statement goes on there: those brackets were never closed.
    void recover(bool inBlock, qsizetype start, size_t open)
    {
        m_skipping = true;
        const int lastLine = m_prev.end.line;
        const auto depth = [this, open] { return qsizetype(m_open.size()) - qsizetype(open); };
        while (!at(End)) {
            if (m_cur.begin > start && depth() <= 0) {
                if (m_cur.firstOnLine && m_cur.start.line > lastLine)
                    break;
                if (inBlock && at(AClose))
                    break;
            }
            const bool insideArguments = depth() > 0 && m_open.back() != AOpen;
            const TokenKind type = m_cur.type;
            advance();
            if (type == Semicolon && (depth() <= 0 || insideArguments) && (m_cur.firstOnLine || at(End) || at(AClose)))
                break;
        }
        m_open.resize(std::min(m_open.size(), open));
        m_skipping = false;
    }

    // --- the file ---

    void parseImport()
    {
        next();
        required(Id, "identifier");
        while (optional(Dot))
            required(Id, "identifier");
        if (optional(KAs))
            required(Id, "identifier");
        required(Semicolon, ";", Cause::ImportSemicolon);
    }

    void topLevel()
    {
        switch (m_cur.type) {
        case KGlobal:
        case KStatic:
            next();
            required(Id, "identifier");
            if (optional(KAs))
                type();
            required(Assign, "=");
            expression();
            required(Semicolon, ";");
            return;
        case KFunction:
            next();
            required(Id, "identifier");
            functionRest();
            return;
        case KZenClass:
            zenClass();
            return;
        case Dollar:
            expansion();
            return;
        default:
            if (zenUtils() && atWord("expand"))
                return zenUtilsExpansion();
            statement();
        }
    }

    // ZenUtils: expand Type$name(arguments) as Type { ... }
    void zenUtilsExpansion()
    {
        next();
        expandedMethod();
    }

    // Type$name(arguments) as Type { ... }, after the word that makes it an expansion.
    void expandedMethod()
    {
        type();
        if (at(End))
            failEnd();
        if (!at(Dollar))
            fail(m_cur.start, Kind::Expected, QStringLiteral("$"));
        next();
        required(Id, "identifier");
        functionRest();
    }

    void functionRest()
    {
        required(BrOpen, "(");
        if (!optional(BrClose)) {
            do {
                required(Id, "identifier");
                if (optional(KAs))
                    type();
                if (optional(Assign))
                    expression();
            } while (optional(Comma));
            required(BrClose, ")");
        }
        if (optional(KAs))
            type();
        required(AOpen, "{");
        body();
    }

    // Statements up to the closing "}"; the opening one is read.
    void body()
    {
        while (!optional(AClose)) {
            if (at(End))
                failEnd();
            guarded(true, [this] { statement(); });
        }
    }

    void zenClass()
    {
        next();
        required(Id, "identifier");
        required(AOpen, "{");
        while (at(KVal) || at(KVar) || at(KStatic) || at(KZenConstructor) || at(KFunction)) {
            guarded(true, [this] {
                const TokenKind keyword = next().type;
                if (keyword == KZenConstructor) {
                    required(BrOpen, "(");
                    while (!optional(BrClose)) {
                        required(Id, "identifier");
                        if (optional(KAs))
                            type();
                        optional(Comma);
                    }
                    required(AOpen, "{");
                    body();
                } else if (keyword == KFunction) {
                    required(Id, "identifier");
                    functionRest();
                } else {
                    required(Id, "identifier");
                    if (optional(KAs))
                        type();
                    if (optional(Assign))
                        expression();
                    required(Semicolon, ";");
                }
            });
        }
        required(AClose, "}");
    }

    // $expand Type$name(arguments) as Type { ... }
    void expansion()
    {
        next();
        const Token keyword = next();
        if (keyword.type != Id || m_lexer.text(keyword.begin, keyword.size) != u"expand")
            fail(keyword.start, Kind::Expected, QStringLiteral("expand"));
        expandedMethod();
    }

    // --- statements ---

    void statement()
    {
        const Depth depth(*this);
        switch (m_cur.type) {
        case End:
            failEnd();
        case AOpen:
            next();
            body();
            return;
        case KReturn:
            next();
            if (!at(End) && !at(Semicolon))
                expression();
            required(Semicolon, ";");
            return;
        case KVar:
        case KVal:
            next();
            required(Id, "identifier");
            if (optional(KAs))
                type();
            if (optional(Assign))
                expression();
            required(Semicolon, ";");
            return;
        case KIf:
            next();
            expression();
            statement();
            if (optional(KElse))
                statement();
            return;
        case KFor:
            next();
            required(Id, "identifier");
            while (optional(Comma))
                required(Id, "identifier");
            required(KIn, "in");
            expression();
            statement();
            return;
        case KWhile:
            next();
            expression();
            statement();
            return;
        case KVersion:
            next();
            required(IntValue, "integer");
            required(Semicolon, ";");
            return;
        case KBreak:
        case KContinue:
            next();
            required(Semicolon, ";");
            return;
        default:
            expression();
            required(Semicolon, ";");
        }
    }

    // --- types ---

    void type()
    {
        const Depth depth(*this);
        const Token token = next();
        switch (token.type) {
        case KAny:
        case KVoid:
        case KBool:
        case KByte:
        case KShort:
        case KInt:
        case KLong:
        case KFloat:
        case KDouble:
        case KString:
            break;
        case Id:
            while (optional(Dot))
                required(Id, "identifier");
            break;
        case KFunction:
            required(BrOpen, "(");
            if (!optional(BrClose)) {
                type();
                while (optional(Comma))
                    type();
                required(BrClose, ")");
            }
            type();
            break;
        case SqOpen:
            type();
            required(SqClose, "]");
            break;
        default:
            fail(token.start, Kind::Unexpected, tokenText(token));
        }
        while (optional(SqOpen)) {
            if (!optional(SqClose)) {
                type();
                required(SqClose, "]");
            }
        }
        // ZenUtils: "int[string]$orderly", a map that keeps its order. Any other "$" is not the type's.
        if (zenUtils() && at(Dollar)) {
            Lexer ahead = m_lexer;
            const Token after = ahead.next();
            if (after.type == Id && m_lexer.text(after.begin, after.size) == u"orderly") {
                next();
                next();
            }
        }
    }

    // --- expressions ---

    void expression() { assignment(); }

    void assignment()
    {
        const Depth depth(*this);
        if (at(End))
            failEnd();
        conditional();
        // A statement goes on after its expression; an expression read alone may end there.
        if (at(End) && m_expressionAlone)
            return;
        if (at(End))
            failEnd();
        switch (m_cur.type) {
        case Assign:
        case PlusAssign:
        case MinusAssign:
        case TildeAssign:
        case MulAssign:
        case DivAssign:
        case ModAssign:
        case OrAssign:
        case AndAssign:
        case XorAssign:
            next();
            assignment();
            return;
        case QuestAssign:
            // ZenUtils: a ?= b, only where no other assignment stands.
            next();
            assignment();
            return;
        default:
            return;
        }
    }

    void conditional()
    {
        binary(0);
        // ZenUtils: a ?? b ?? c, looser than || and tighter than ? :.
        while (optional(Quest2))
            binary(0);
        if (optional(Quest)) {
            binary(0);
            required(Colon, ":");
            conditional();
        }
    }

    // Levels from || (0) down to * / % (7); comparisons (5) do not chain.
    static bool isOperator(int level, TokenKind type)
    {
        switch (level) {
        case 0:
            return type == Or2;
        case 1:
            return type == And2;
        case 2:
            return type == Or;
        case 3:
            return type == Xor;
        case 4:
            return type == And;
        case 5:
            return type == Eq || type == NotEq || type == Lt || type == LtEq || type == Gt || type == GtEq
                   || type == KIn;
        case 6:
            return type == Plus || type == Minus || type == Tilde;
        default:
            return type == Mul || type == Div || type == Mod;
        }
    }

    void binary(int level)
    {
        if (level == 8)
            return unary();
        binary(level + 1);
        if (level == 5) {
            if (isOperator(level, m_cur.type)) {
                next();
                binary(level + 1);
            }
            return;
        }
        while (isOperator(level, m_cur.type)) {
            next();
            binary(level + 1);
        }
    }

    void unary()
    {
        const Depth depth(*this);
        if (at(End))
            failEnd();
        if (at(Not) || at(Minus)) {
            next();
            return unary();
        }
        postfix();
    }

    void postfix()
    {
        primary();
        while (!at(End)) {
            if (optional(Dot) || optional(QuestDot)) {
                if (at(Id) || at(KVersion) || at(KString) || at(StringValue)) {
                    next();
                } else {
                    const Token last = next();
                    fail(last.start, Kind::Unexpected, tokenText(last));
                }
            } else if (at(Dot2) || atWord("to")) {
                next();
                assignment();
                return;
            } else if (optional(SqOpen)) {
                assignment();
                required(SqClose, "]");
                if (optional(Assign))
                    assignment();
            } else if (optional(BrOpen)) {
                if (!optional(BrClose)) {
                    assignment();
                    while (optional(Comma))
                        assignment();
                    required(BrClose, ")");
                }
            } else if (optional(KAs) || optional(KInstanceof)) {
                type();
            } else {
                return;
            }
        }
    }

    void primary()
    {
        switch (m_cur.type) {
        case IntValue: {
            const Token token = next();
            if (!integerFits(m_lexer.text(token.begin, token.size)))
                fail(token.start, Kind::InvalidNumber, tokenText(token));
            return;
        }
        case Template: {
            const Token text = next();
            Parser inside(QByteArrayView(reinterpret_cast<const char *>(m_lexer.data()), text.begin + text.size - 1),
                          m_problems, m_dialect, text.begin + 1, {text.start.line, text.start.column + 1});
            inside.parseInterpolations();
            if (m_problems.size() >= maxProblems)
                m_finished = true;
            return;
        }
        case FloatValue:
        case StringValue:
        case Id:
        case KTrue:
        case KFalse:
        case KNull:
            next();
            return;
        case KFunction:
            next();
            functionRest();
            return;
        case Lt:
            bracket();
            return;
        case SqOpen:
            return literal(SqClose, "] or ,", [this] { assignment(); });
        case AOpen:
            return literal(AClose, "} or ,", [this] {
                assignment();
                required(Colon, ":");
                assignment();
            });
        case BrOpen:
            next();
            assignment();
            required(BrClose, ")");
            return;
        default:
            break;
        }
        const TokenKind before = m_prev.type;
        const Token last = next();
        Cause cause = Cause::None;
        if (last.type == Comma || last.type == BrClose || last.type == SqClose || last.type == Semicolon) {
            if (before == Mul)
                cause = Cause::EmptyQuantity;
            else if (before == BrOpen || before == Comma || before == Assign || before == SqOpen)
                cause = Cause::EmptyBox;
        } else if (last.type == And && (atWord("lt") || atWord("gt"))) {
            cause = Cause::EscapedBrackets;
        }
        fail(last.start, Kind::Unexpected, tokenText(last), cause);
    }

    // [a, b] and {k: v, ...}: elements separated by commas, a trailing comma allowed; the opening one is next.
    template <typename F>
    void literal(TokenKind close, const char *closeOrComma, F &&element)
    {
        next();
        while (!optional(close)) {
            element();
            if (!optional(Comma))
                return required(close, closeOrComma);
        }
    }

    // <minecraft:stone:1>: the tokens up to ">" name a game object. Nothing in it, or nothing after its
    // last ":", names none. The game joins tokens on several lines into one name, which names nothing: a bracket
    // that spans lines is lines pasted into one ID box.
    void bracket()
    {
        const Token open = next();
        int count = 0;
        TokenKind lastType = End;
        bool acrossLines = false;
        while (true) {
            const Token token = next();
            acrossLines = acrossLines || token.start.line != open.start.line;
            if (token.type == Gt)
                break;
            lastType = token.type;
            ++count;
        }
        if (acrossLines && count > 0)
            record(open.start, Kind::BracketAcrossLines, {}, Cause::None);
        else if (count == 0)
            record(open.start, Kind::EmptyBracket, {}, Cause::EmptyId);
        else if (lastType == Colon)
            record(open.start, Kind::BracketWithoutName,
                   m_lexer.text(open.begin, std::min<qsizetype>(m_prev.begin + 1 - open.begin, 60)), Cause::EmptyName);
    }

    // The game reads an integer as a Java long: decimal, or hexadecimal after "0x" with at least one digit.
    static bool integerFits(QString text)
    {
        if (text.endsWith(u'l') || text.endsWith(u'L'))
            text.chop(1);
        if (text.startsWith(u"0x")) {
            QStringView digits = QStringView(text).mid(2);
            if (digits.isEmpty())
                return false;
            while (digits.size() > 1 && digits.front() == u'0')
                digits = digits.mid(1);
            return digits.size() < 16 || (digits.size() == 16 && digits.front() <= u'7');
        }
        const bool negative = text.startsWith(u'-');
        const QStringView digits = QStringView(text).mid(negative ? 1 : 0);
        const QStringView limit = negative ? u"9223372036854775808" : u"9223372036854775807";
        return digits.size() < limit.size() || (digits.size() == limit.size() && digits <= limit);
    }
};

} // namespace

namespace {

// The problems one reading of the bytes finds, in order.
QList<Problem> problemsOf(QByteArrayView bytes, Dialect dialect, void (Parser::*read)())
{
    QList<Problem> problems;
    Parser parser(bytes, problems, dialect);
    (parser.*read)();
    inOrder(problems);
    return problems;
}

} // namespace

QList<Problem> checkScript(QByteArrayView bytes, Dialect dialect)
{
    return problemsOf(bytes, dialect, &Parser::parseFile);
}

QList<Problem> checkExpression(QByteArrayView bytes)
{
    return problemsOf(bytes, Dialect::CraftTweaker, &Parser::parseExpression);
}

namespace {

ScriptToken::Type tokenType(TokenKind kind)
{
    switch (kind) {
    case End:
        return ScriptToken::Type::End;
    case Error:
        return ScriptToken::Type::Error;
    case Id:
        return ScriptToken::Type::Name;
    case IntValue:
        return ScriptToken::Type::Integer;
    case FloatValue:
        return ScriptToken::Type::Decimal;
    case StringValue:
    case Template:
        return ScriptToken::Type::String;
    default:
        return kind >= KAny ? ScriptToken::Type::Keyword : ScriptToken::Type::Symbol;
    }
}

} // namespace

QList<ScriptToken> scriptTokens(QByteArrayView bytes, Dialect dialect)
{
    QList<Problem> problems;
    Lexer lexer(bytes, problems, dialect);
    QList<ScriptToken> tokens;
    tokens.reserve(bytes.size() / 4 + 1);
    while (true) {
        const Token token = lexer.next();
        const ScriptToken::Type type = tokenType(token.type);
        // An error token's bytes are those the scanner stepped over, which it may have found bad further on.
        tokens.append({type, token.begin, token.size, token.start.line});
        if (type == ScriptToken::Type::End)
            return tokens;
        problems.clear();
    }
}

} // namespace qm::check
