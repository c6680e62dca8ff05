// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/check.h"

namespace qm::check {

struct Position
{
    int line = 1;
    int column = 1;
};

// A check stops collecting once this many problems are found.
constexpr qsizetype maxProblems = 10000;

void addProblem(QList<Problem> &problems, Position where, Kind kind, const QString &detail = {},
                Cause cause = Cause::None);

// Walks the bytes one character at a time, counting lines and columns as the game does: a column per
// UTF-16 unit, a new line at each LF. Bytes that are not UTF-8 are reported (once a line) and count as one
// character each, as the game's decoder replaces them.
class Reader
{
public:
    Reader(QByteArrayView bytes, QList<Problem> &problems)
        : m_data(reinterpret_cast<const unsigned char *>(bytes.data()))
        , m_size(bytes.size())
        , m_problems(problems)
    {}

    Position position() const { return {m_line, m_column}; }
    const unsigned char *data() const { return m_data; }
    // Goes on reading at a byte offset, which stands at this line and column.
    void seek(qsizetype offset, Position at)
    {
        m_pos = offset;
        m_line = at.line;
        m_column = at.column;
    }
    QString text(qsizetype begin, qsizetype size) const
    {
        return QString::fromUtf8(reinterpret_cast<const char *>(m_data) + begin, size);
    }

protected:
    const unsigned char *m_data;
    qsizetype m_size;
    QList<Problem> &m_problems;
    qsizetype m_pos = 0;
    int m_line = 1;
    int m_column = 1;

    // The byte ahead of the current one, or -1 past the end.
    int at(qsizetype ahead = 0) const { return m_pos + ahead < m_size ? m_data[m_pos + ahead] : -1; }
    bool startsWith(QByteArrayView prefix) const
    {
        return m_size - m_pos >= prefix.size()
               && QByteArrayView(reinterpret_cast<const char *>(m_data) + m_pos, prefix.size()) == prefix;
    }
    // Whether the reader is inside a comment or a string, where bytes that are not UTF-8 only garble the text.
    bool m_inText = false;
    // Steps over a leading byte-order mark (a character of its own); true if there was one.
    bool skipByteOrderMark();
    // One character forward.
    void advance();

private:
    int m_badBytesLine = 0;
};

// Sorts by position and keeps one problem per position: the first one found there.
void inOrder(QList<Problem> &problems);

// A character as a message shows it: itself when printable, U+XXXX otherwise.
QString characterText(const QString &character);

} // namespace qm::check
