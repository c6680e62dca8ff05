// SPDX-License-Identifier: GPL-3.0-or-later
// The character reader both checks share: UTF-8 as the game decodes it, with lines and columns.
#include "check/check.h"
#include "check/check_internal.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qm::check {

void addProblem(QList<Problem> &problems, Position where, Kind kind, const QString &detail, Cause cause)
{
    if (problems.size() < maxProblems)
        problems.append(Problem{where.line, where.column, kind, detail, cause});
}

namespace {

// The length of the well-formed UTF-8 sequence at text (2 to 4), or 0 when the bytes are not UTF-8.
int utf8SequenceLength(const unsigned char *text, qsizetype available)
{
    const unsigned char lead = text[0];
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0; // no overlong forms
        else if (lead == 0xED)
            high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F; // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    if (available < length)
        return 0;
    if (text[1] < low || text[1] > high)
        return 0;
    for (int i = 2; i < length; ++i) {
        if (text[i] < 0x80 || text[i] > 0xBF)
            return 0;
    }
    return length;
}

} // namespace

bool Reader::skipByteOrderMark()
{
    if (!startsWith("\xEF\xBB\xBF"))
        return false;
    m_pos = 3;
    m_column = 2;
    return true;
}

void Reader::advance()
{
    const int c = m_data[m_pos];
    if (c < 0x80) {
        ++m_pos;
        if (c == '\n') {
            ++m_line;
            m_column = 1;
        } else {
            ++m_column;
        }
        return;
    }
    const int length = utf8SequenceLength(m_data + m_pos, m_size - m_pos);
    if (length == 0 && m_badBytesLine != m_line) {
        m_badBytesLine = m_line;
        // Java's decoder puts a replacement character in their place: in a comment or a string that is only
        // garbled text; in the script itself, a character no token takes.
        addProblem(m_problems, position(), m_inText ? Kind::GarbledText : Kind::InvalidUtf8);
    }
    m_pos += length == 0 ? 1 : length;
    m_column += length == 4 ? 2 : 1; // a character beyond the BMP takes two UTF-16 units
}

void inOrder(QList<Problem> &problems)
{
    const auto before = [](const Problem &a, const Problem &b) {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    };
    std::stable_sort(problems.begin(), problems.end(), before);
    const auto samePlace = [](const Problem &a, const Problem &b) { return a.line == b.line && a.column == b.column; };
    problems.erase(std::unique(problems.begin(), problems.end(), samePlace), problems.end());
}

QString characterText(const QString &character)
{
    if (character.isEmpty())
        return character;
    const char32_t code = character.at(0).isHighSurrogate() && character.size() > 1
                              ? QChar::surrogateToUcs4(character.at(0), character.at(1))
                              : character.at(0).unicode();
    if (QChar::isPrint(code) && code != U'\u3000')
        return character;
    return u"U+%1"_s.arg(uint(code), 4, 16, QChar(u'0')).toUpper();
}

} // namespace qm::check
