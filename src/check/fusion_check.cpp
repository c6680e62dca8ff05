// SPDX-License-Identifier: GPL-3.0-or-later
// The fusion mod reads its recipe file with a lenient JSON reader: unquoted and single-quoted strings,
// comments, ";" between elements and "=" between name and value are all accepted, an empty element of an
// array is a null, and whatever follows the first complete value is never read.
#include "check/check.h"
#include "check/check_internal.h"

namespace qm::check {

namespace {

struct Stop
{
};

class FusionReader : public Reader
{
public:
    using Reader::Reader;

    void read()
    {
        try {
            skipByteOrderMark(); // the reader steps over it
            int c = nextNonBlank();
            if (c == ')' && startsWith(")]}'\n")) { // the reader's guard against script inclusion
                for (int i = 0; i < 5; ++i)
                    advance();
                c = nextNonBlank();
            }
            if (c < 0)
                fail(Kind::UnexpectedEnd);
            if (c != '[')
                fail(Kind::NotAnArray);
            array(true);
        } catch (const Stop &) {
        }
    }

private:
    int m_depth = 0;

    [[noreturn]] void fail(Kind kind, const QString &detail = {})
    {
        addProblem(m_problems, position(), kind, detail);
        throw Stop{};
    }
    [[noreturn]] void expected(const char *what) { fail(Kind::Expected, QString::fromLatin1(what)); }

    // The next character that is not blank and not in a comment, left unread; -1 at the end.
    int nextNonBlank()
    {
        while (m_pos < m_size) {
            const int c = m_data[m_pos];
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
                advance();
            } else if (c == '#' || (c == '/' && m_pos + 1 < m_size && m_data[m_pos + 1] == '/')) {
                while (m_pos < m_size && m_data[m_pos] != '\n')
                    advance();
            } else if (c == '/' && m_pos + 1 < m_size && m_data[m_pos + 1] == '*') {
                advance();
                advance();
                while (!startsWith("*/")) {
                    if (m_pos >= m_size)
                        fail(Kind::UnterminatedComment);
                    advance();
                }
                advance();
                advance();
            } else {
                return c;
            }
        }
        return -1;
    }

    static bool isLiteral(int c)
    {
        switch (c) {
        case '/':
        case '\\':
        case ';':
        case '#':
        case '=':
        case '{':
        case '}':
        case '[':
        case ']':
        case ':':
        case ',':
        case ' ':
        case '\t':
        case '\f':
        case '\r':
        case '\n':
        case -1:
            return false;
        default:
            return true;
        }
    }

    void string(int quote)
    {
        advance();
        while (true) {
            const int c = at();
            if (c < 0)
                fail(Kind::UnterminatedString);
            if (c == quote) {
                advance();
                return;
            }
            if (c == '\\') {
                advance();
                if (at() < 0)
                    fail(Kind::UnterminatedString);
                if (at() == 'u') {
                    const qsizetype escape = m_pos - 1;
                    advance();
                    for (int i = 0; i < 4; ++i) {
                        if (at() < 0)
                            fail(Kind::UnterminatedString);
                        const int h = at();
                        if (!((h >= '0' && h <= '9') || (h >= 'a' && h <= 'f') || (h >= 'A' && h <= 'F')))
                            fail(Kind::InvalidEscape,
                                 QString::fromLatin1(reinterpret_cast<const char *>(m_data) + escape,
                                                     m_pos + 1 - escape));
                        advance();
                    }
                    continue;
                }
            }
            advance();
        }
    }

    void literal()
    {
        while (isLiteral(at()))
            advance();
    }

    // A value whose first character c is the next one.
    void value(int c)
    {
        if (++m_depth > 2000)
            fail(Kind::TooDeep);
        if (c == '[')
            array(false);
        else if (c == '{')
            object();
        else if (c == '"' || c == '\'')
            string(c);
        else if (isLiteral(c))
            literal();
        else
            expected("value");
        --m_depth;
    }

    // The opening "[" is the next character. The outermost array must hold objects only.
    void array(bool outermost)
    {
        advance();
        int index = 0;
        for (bool first = true;; first = false) {
            if (!first) {
                const int c = nextNonBlank();
                if (c < 0)
                    fail(Kind::UnexpectedEnd);
                if (c == ']') {
                    advance();
                    return;
                }
                if (c != ',' && c != ';')
                    expected(", or ]");
                advance();
            }
            const int c = nextNonBlank();
            if (c < 0)
                fail(Kind::UnexpectedEnd);
            if (c == ']' && first) {
                advance();
                return;
            }
            ++index;
            if (outermost && c != '{')
                addProblem(m_problems, position(), Kind::NotAnObject, QString::number(index));
            if (c == ']' || c == ',' || c == ';')
                continue; // an empty element: a null, its separator read next
            value(c);
        }
    }

    void object()
    {
        advance();
        for (bool first = true;; first = false) {
            if (!first) {
                const int c = nextNonBlank();
                if (c < 0)
                    fail(Kind::UnexpectedEnd);
                if (c == '}') {
                    advance();
                    return;
                }
                if (c != ',' && c != ';')
                    expected(", or }");
                advance();
            }
            int c = nextNonBlank();
            if (c < 0)
                fail(Kind::UnexpectedEnd);
            if (c == '}' && first) {
                advance();
                return;
            }
            if (c == '"' || c == '\'')
                string(c);
            else if (isLiteral(c))
                literal();
            else
                expected("name");
            c = nextNonBlank();
            if (c < 0)
                fail(Kind::UnexpectedEnd);
            if (c == ':') {
                advance();
            } else if (c == '=') {
                advance();
                if (at() == '>')
                    advance();
            } else {
                expected(":");
            }
            c = nextNonBlank();
            if (c < 0)
                fail(Kind::UnexpectedEnd);
            value(c);
        }
    }
};

} // namespace

QList<Problem> checkFusionDocument(QByteArrayView bytes)
{
    QList<Problem> problems;
    FusionReader(bytes, problems).read();
    inOrder(problems);
    return problems;
}

} // namespace qm::check
