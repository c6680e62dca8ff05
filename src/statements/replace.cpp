// SPDX-License-Identifier: GPL-3.0-or-later
#include "statements/replace.h"

#include "check/tokens.h"
#include "platform/outside_file.h"
#include "platform/write_file.h"

namespace qm::statements {

namespace {

// The line break of the line the bytes at offset stand on; CR LF in a file without any.
QByteArray lineBreakAt(const QByteArray &file, qsizetype offset)
{
    qsizetype lf = file.indexOf('\n', offset);
    if (lf < 0 && offset > 0)
        lf = file.lastIndexOf('\n', offset - 1);
    if (lf < 0)
        return "\r\n";
    return lf > 0 && file[lf - 1] == '\r' ? "\r\n" : "\n";
}

// The blanks the line holds before offset; nothing where something else stands there.
QByteArray indentBefore(const QByteArray &file, qsizetype offset)
{
    qsizetype start = offset;
    while (start > 0 && (file[start - 1] == ' ' || file[start - 1] == '\t'))
        --start;
    if (start > 0 && file[start - 1] != '\n')
        return {};
    return file.sliced(start, offset - start);
}

// The statements of a text, each up to and with its ";", without the blanks between them.
QList<QByteArray> statementsOf(const QByteArray &text)
{
    const QList<check::ScriptToken> tokens = check::scriptTokens(text);
    QList<QByteArray> statements;
    qsizetype begin = -1;
    int depth = 0;
    for (const check::ScriptToken &token : tokens) {
        if (token.type == check::ScriptToken::Type::End)
            break;
        if (begin < 0)
            begin = token.begin;
        if (token.type != check::ScriptToken::Type::Symbol || token.size != 1)
            continue;
        const char c = text[token.begin];
        if (c == '(' || c == '[' || c == '{')
            ++depth;
        else if (c == ')' || c == ']' || c == '}')
            --depth;
        else if (c == ';' && depth == 0) {
            statements.append(text.sliced(begin, token.begin + 1 - begin));
            begin = -1;
        }
    }
    if (begin >= 0)
        statements.append(text.sliced(begin).trimmed());
    return statements;
}

// The text's line breaks, CR LF or LF, as the file writes them.
QByteArray withLineBreaks(const QByteArray &text, const QByteArray &lineBreak)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        if (text[i] == '\n')
            out += lineBreak;
        else
            out += text[i];
    }
    return out;
}

// Where the statement's bytes stand in the file now: where they stood, or the one place that holds them.
std::optional<qsizetype> locate(const QByteArray &now, const QByteArray &statement, qsizetype begin)
{
    if (QByteArrayView(now).sliced(std::min(begin, now.size())).startsWith(statement))
        return begin;
    const qsizetype first = now.indexOf(statement);
    if (first < 0 || now.indexOf(statement, first + 1) >= 0)
        return std::nullopt;
    return first;
}

} // namespace

QByteArray inPlace(const QByteArray &file, qsizetype begin, const QString &written)
{
    const QByteArray lineBreak = lineBreakAt(file, begin);
    const QByteArray separator = lineBreak + indentBefore(file, begin);
    QList<QByteArray> parts;
    for (const QByteArray &statement : statementsOf(written.toUtf8()))
        parts.append(withLineBreaks(statement, lineBreak));
    return parts.join(separator);
}

EditOutcome writeOver(Edit &edit, const QByteArray &bytes, const std::function<bool()> &changed, QByteArray *previous)
{
    const OutsideFile now = readOutsideFile(edit.path);
    if (!now.ok())
        return {EditOutcome::Kind::Failed, now.error};
    if (now.bytes != edit.file) {
        if (!changed())
            return {EditOutcome::Kind::Cancelled, {}};
        const std::optional<qsizetype> at = locate(now.bytes, edit.statement(), edit.begin);
        if (!at)
            return {EditOutcome::Kind::Gone, {}};
        const qsizetype size = edit.end - edit.begin;
        edit.file = now.bytes;
        edit.begin = *at;
        edit.end = *at + size;
    }
    const QByteArray written = edit.file.left(edit.begin) + bytes + edit.file.mid(edit.end);
    Message reason;
    if (!writeFile(edit.path, written, &reason))
        return {EditOutcome::Kind::Failed, reason};
    if (previous)
        *previous = edit.statement();
    edit.file = written;
    edit.end = edit.begin + bytes.size();
    return {EditOutcome::Kind::Written, {}};
}

} // namespace qm::statements
