// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/statement.h"

#include "check/check.h"
#include "core/bulk_import.h"
#include "core/check_report.h"
#include "core/export_window.h"

#include <algorithm>

namespace qm {

Piece::Piece(const char *literal)
    : m_kind(Kind::Literal)
    , m_text(QString::fromUtf8(literal))
{}

Piece::Piece(Kind kind, Text text, Text RunState::*buffer)
    : m_kind(kind)
    , m_text(std::move(text))
    , m_buffer(buffer)
{}

Piece Piece::control(const char *name)
{
    return Piece(Kind::Control, QString::fromUtf8(name));
}

Piece Piece::buffer(Text RunState::*buffer)
{
    return Piece(Kind::Buffer, {}, buffer);
}

Piece Piece::batchId()
{
    return Piece(Kind::BatchId, {});
}

Piece Piece::blankChoice(const char *box, const char *whenBlank, const char *otherwise)
{
    Piece piece(Kind::BlankChoice, QString::fromUtf8(box));
    piece.m_whenBlank = QString::fromUtf8(whenBlank);
    piece.m_otherwise = QString::fromUtf8(otherwise);
    return piece;
}

Piece Piece::cells(std::initializer_list<const char *> names)
{
    Piece piece(Kind::Cells, {});
    for (const char *name : names)
        piece.m_names.append(QString::fromUtf8(name));
    return piece;
}

Piece Piece::unquoted() const
{
    Piece piece = *this;
    piece.m_unquoted = true;
    return piece;
}

Piece Piece::escaped() const
{
    Piece piece = *this;
    piece.m_escape = Escape::ZenString;
    return piece;
}

Piece Piece::asTypedInString() const
{
    Piece piece = *this;
    piece.m_escape = Escape::ZenStringAsTyped;
    return piece;
}

Piece Piece::jsonEscaped() const
{
    Piece piece = *this;
    piece.m_escape = Escape::JsonString;
    return piece;
}

Piece Piece::blankAs(const char *fragment) const
{
    Piece piece = *this;
    piece.m_blankAs = QString::fromUtf8(fragment);
    return piece;
}

Piece Piece::namePart() const
{
    Piece piece = *this;
    piece.m_namePart = true;
    return piece;
}

namespace {

// Blanks and line breaks: what a reader skips between the parts of a document.
bool isBlank(const Text &text)
{
    return std::all_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; });
}

Text withoutEnclosingQuotes(const Text &text)
{
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
        return text.mid(1, text.size() - 2);
    return text;
}

// A grid cell that holds no ingredient: nothing but blanks, or the "null" of an empty slot.
bool isEmptyCell(const Text &text)
{
    const Text trimmed = text.trimmed();
    return trimmed.isEmpty() || trimmed == u"null";
}

} // namespace

Text zenStringBody(const Text &text)
{
    // The escapes that both ZenScript's tokenizer and its unescaping know. A paragraph separator and the marks
    // of a frame are written as \u escapes: the output box the statement passes through would make a line break
    // of each.
    static constexpr std::pair<char16_t, const char16_t *> escapes[] = {
        {u'\\', u"\\\\"}, {u'"', u"\\\""},         {u'\'', u"\\'"},         {u'\r', u"\\r"},
        {u'\n', u"\\n"},  {u'\u2029', u"\\u2029"}, {u'\uFDD0', u"\\ufdd0"}, {u'\uFDD1', u"\\ufdd1"},
    };
    const auto escapeOf = [](QChar c) {
        return std::find_if(std::begin(escapes), std::end(escapes),
                            [c](const auto &entry) { return entry.first == c.unicode(); });
    };
    // Most texts need no escape: they are taken as they are, without a copy.
    if (std::none_of(text.begin(), text.end(), [&](QChar c) { return escapeOf(c) != std::end(escapes); }))
        return text;
    Text body;
    body.reserve(text.size() + 8);
    for (const QChar c : text) {
        const auto *escape = escapeOf(c);
        if (escape != std::end(escapes))
            body += QStringView(escape->second);
        else
            body += c;
    }
    return body;
}

Text zenStringAsTyped(const Text &text, QChar quote)
{
    // The escapes ZenScript's tokenizer takes after a backslash, as the check reads strings.
    const auto escapes = [](QChar c) { return QStringView(u"'\"\\/bfnrt").contains(c); };
    const auto isHex = [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    };
    // Whether the text reads as a string between those quotes as it is.
    const bool loads = [&] {
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == quote)
                return false;
            if (text[i] != u'\\')
                continue;
            if (i + 1 < text.size() && escapes(text[i + 1])) {
                ++i;
            } else if (i + 5 < text.size() && text[i + 1] == u'u'
                       && std::all_of(text.begin() + i + 2, text.begin() + i + 6, isHex)) {
                i += 5;
            } else {
                return false;
            }
        }
        return true;
    }();
    // One that does not is written to read back as typed, every character of it.
    return loads ? text : zenStringBody(text);
}

Text jsonStringBody(const Text &text)
{
    const auto isHex = [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    };
    Text body;
    body.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"') {
            body += u"\\\"";
            continue;
        }
        if (c != u'\\') {
            body += c;
            continue;
        }
        // The mod's reader takes a backslash before any character but "u", which must begin four hex digits.
        const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
        const bool fourHex = i + 5 < text.size() && std::all_of(text.begin() + i + 2, text.begin() + i + 6, isHex);
        if (i + 1 >= text.size() || (next == u'u' && !fourHex)) {
            body += u"\\\\";
            continue;
        }
        body += c;
        body += next;
        ++i;
    }
    return body;
}

namespace {

bool isNameCharacter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
}

// The kind a statement names around the piece it brackets: "" for "<" + piece + ">", "gas" for
// "<gas:" + piece + ">"; none when the piece does not stand in a bracket of its own.
std::optional<Text> bracketKind(QStringView before, QStringView after)
{
    if (!after.startsWith(u'>'))
        return std::nullopt;
    if (before.endsWith(u'<'))
        return Text();
    if (!before.endsWith(u':'))
        return std::nullopt;
    const qsizetype colon = before.size() - 1;
    qsizetype start = colon;
    while (start > 0 && isNameCharacter(before[start - 1]))
        --start;
    if (start == colon || start == 0 || before[start - 1] != u'<' || before[start].isDigit())
        return std::nullopt;
    return before.sliced(start, colon - start).toString();
}

} // namespace

Text bracketBody(const Text &typed, QStringView kind)
{
    const QStringView trimmed = QStringView(typed).trimmed();
    if (trimmed.size() < 2 || !trimmed.startsWith(u'<') || !trimmed.endsWith(u'>'))
        return typed;
    QStringView body = trimmed.sliced(1, trimmed.size() - 2);
    if (!kind.isEmpty() && body.startsWith(kind) && body.sliced(kind.size()).startsWith(u':'))
        body = body.sliced(kind.size() + 1);
    return body.toString();
}

Target::Target(const char *box)
    : m_box(QString::fromUtf8(box))
{}

Target::Target(Text RunState::*buffer)
    : m_buffer(buffer)
{}

Text Target::text(FormInstance &window) const
{
    return m_buffer ? window.state().*m_buffer : window.text(m_box);
}

bool Target::holdsScript(const FormInstance &window) const
{
    // The Mekanism windows collect their statements in a buffer: the script the entry window exports.
    if (m_buffer)
        return m_buffer == &RunState::MekanismScript;
    const int i = window.form().indexOf(m_box);
    return i >= 0 && window.form().controls[i].is(ControlFlag::HoldsScript);
}

namespace {

// The end of the line that starts at start, its line break included.
qsizetype endOfLine(const Text &text, qsizetype start)
{
    const qsizetype lineBreak = text.indexOf(u'\n', start);
    return lineBreak < 0 ? text.size() : lineBreak + 1;
}

bool isLineBlank(QStringView line)
{
    return line.trimmed().isEmpty();
}

// A line that holds one import and nothing else: "import a.b.c;" with blanks around, or without its ";".
bool isImportLine(QStringView line)
{
    const QStringView trimmed = line.trimmed();
    if (!trimmed.startsWith(u"import") || trimmed.size() <= 6 || !trimmed[6].isSpace())
        return false;
    const qsizetype semicolon = trimmed.indexOf(u';');
    return semicolon < 0 || semicolon == trimmed.size() - 1;
}

bool isCommentLine(QStringView line)
{
    const QStringView trimmed = line.trimmed();
    return trimmed.startsWith(u'#') || trimmed.startsWith(u"//");
}

// Where an import line may go in a script: ZenScript takes imports only before every other statement, so
// right after the last of the leading import lines (blank and comment lines between them are passed over),
// or at the very start when the script opens with anything else. The leading import lines are added to
// imports, trimmed, when asked for.
qsizetype importPosition(const Text &script, QSet<QStringView> *imports = nullptr)
{
    qsizetype position = 0;
    for (qsizetype lineStart = 0; lineStart < script.size();) {
        const qsizetype lineEnd = endOfLine(script, lineStart);
        const QStringView line = QStringView(script).sliced(lineStart, lineEnd - lineStart);
        if (isImportLine(line)) {
            position = lineEnd;
            if (imports)
                imports->insert(line.trimmed());
        } else if (!isLineBlank(line) && !isCommentLine(line)) {
            break;
        }
        lineStart = lineEnd;
    }
    return position;
}

// Text made of import lines alone (blank lines aside).
bool isImportText(const Text &text)
{
    bool anyImport = false;
    for (qsizetype lineStart = 0; lineStart < text.size();) {
        const qsizetype lineEnd = endOfLine(text, lineStart);
        const QStringView line = QStringView(text).sliced(lineStart, lineEnd - lineStart);
        if (isImportLine(line))
            anyImport = true;
        else if (!isLineBlank(line))
            return false;
        lineStart = lineEnd;
    }
    return anyImport;
}

// The import text without the import lines that the set holds: a second import of the same name makes the
// game stop at "Value already defined".
Text withoutImports(const Text &text, const QSet<QStringView> &imports)
{
    Text kept;
    for (qsizetype lineStart = 0; lineStart < text.size();) {
        const qsizetype lineEnd = endOfLine(text, lineStart);
        const QStringView line = QStringView(text).sliced(lineStart, lineEnd - lineStart);
        if (!isImportLine(line) || !imports.contains(line.trimmed()))
            kept += line;
        lineStart = lineEnd;
    }
    return isImportText(kept) ? kept : Text();
}

// A preprocessor line: "#loader contenttweaker", "#priority 10", "#modloaded a b" (a "#" and a word right after
// it; a comment has a blank or nothing after its "#").
bool isPreprocessorLine(QStringView line)
{
    const QStringView trimmed = line.trimmed();
    return trimmed.size() > 1 && trimmed[0] == u'#' && trimmed[1].isLetter();
}

// The lines of a text that are not blank, each without its line break and surrounding blanks.
QStringList filledLines(const Text &text)
{
    QStringList lines;
    for (qsizetype lineStart = 0; lineStart < text.size();) {
        const qsizetype lineEnd = endOfLine(text, lineStart);
        const QStringView line = QStringView(text).sliced(lineStart, lineEnd - lineStart).trimmed();
        if (!line.isEmpty())
            lines.append(line.toString());
        lineStart = lineEnd;
    }
    return lines;
}

// The end of the preprocessor lines a script opens with (0 when it opens with anything else), and those lines.
qsizetype preprocessorEnd(const Text &script, QStringList *lines)
{
    qsizetype position = 0;
    while (position < script.size()) {
        const qsizetype lineEnd = endOfLine(script, position);
        const QStringView line = QStringView(script).sliced(position, lineEnd - position);
        if (!isPreprocessorLine(line))
            break;
        lines->append(line.trimmed().toString());
        position = lineEnd;
    }
    return position;
}

} // namespace

void Target::append(FormInstance &window, const Text &text) const
{
    // A preprocessor line works only at the top of the script: it goes there, after the ones already there, and
    // a line the script already opens with is not written again.
    // (A text that opens with anything else, a long batch say, is not read line by line for it.)
    const auto opening = std::find_if(text.cbegin(), text.cend(), [](QChar c) { return !c.isSpace(); });
    const QStringList lines = opening != text.cend() && *opening == u'#' ? filledLines(text) : QStringList();
    if (!lines.isEmpty() && std::all_of(lines.cbegin(), lines.cend(), isPreprocessorLine)) {
        const Text current = this->text(window);
        QStringList present;
        const qsizetype position = preprocessorEnd(current, &present);
        Text added;
        for (const Text &line : lines) {
            if (!present.contains(line))
                added += line + u"\r\n";
        }
        if (!added.isEmpty())
            assign(window, current.left(position) + added + current.sliced(position));
        return;
    }
    // An import goes among the script's leading imports; below any other statement the game would reject the
    // whole file. Everything else, and an import that lands at the end anyway, is added to the end.
    Text appended = text;
    if (isImportText(text)) {
        const Text current = this->text(window);
        QSet<QStringView> imports;
        const qsizetype position = importPosition(current, &imports);
        appended = withoutImports(text, imports);
        if (appended.isEmpty())
            return;
        if (position < current.size()) {
            assign(window, current.left(position) + appended + current.sliced(position));
            return;
        }
    }
    if (m_buffer)
        (window.state().*m_buffer).append(appended);
    else
        window.append(m_box, appended);
}

void Target::assign(FormInstance &window, const Text &text) const
{
    if (m_buffer)
        window.state().*m_buffer = text;
    else
        window.setText(m_box, text);
}

Statement gridRows()
{
    // The grid, row by row.
    // clang-format off
    return {"[[",      cell("a"), ",", cell("b"), ",", cell("c"), "],[",
            cell("d"), ",",       cell("e"), ",", cell("f"), "],[",
            cell("g"), ",",       cell("h"), ",", cell("i"), "]]"};
    // clang-format on
}

Statement shapedOverGrid(const char *head, const char *name, const char *output, const char *count)
{
    return Statement{head, asTypedInString(name), "',<", ctl(output), ">*", ctl(count), ","} + gridRows()
           + Statement{");\r\n"};
}

namespace {

// One piece of a statement as read at a press.
struct Segment
{
    const Piece *piece = nullptr;
    Text text;                        // as read; a batch id's is given for each id
    const ControlSpec *box = nullptr; // the box or combo box the user typed it into
    bool batch = false;
    std::optional<Text> bracket; // the kind of the bracket the statement writes around it
    QChar quote = u'\'';         // the quote that closes the string literal it stands in, if it stands in one
    Text written;                // made ready for its place; a batch id's is made for each id
};

// Where a piece's text lies in what was written, and where it came from.
struct Span
{
    qsizetype begin;
    qsizetype end;
    const Segment *segment;
};

const ControlSpec *typedBox(const FormInstance &window, const Text &name)
{
    const int i = window.form().indexOf(name);
    if (i < 0)
        return nullptr;
    const ControlSpec &spec = window.form().controls[i];
    const bool typed =
        (spec.kind == ControlKind::EditBox && !spec.is(ControlFlag::MultiLine)) || spec.kind == ControlKind::ComboBox;
    return typed ? &spec : nullptr;
}

// The piece's text made ready for its place.
Text finished(const Segment &segment, const Text &read)
{
    const Piece &piece = *segment.piece;
    Text text = piece.isUnquoted() ? withoutEnclosingQuotes(read) : read;
    if (segment.bracket)
        text = bracketBody(text, *segment.bracket);
    if (piece.whenBlankBox() && isBlank(text))
        return *piece.whenBlankBox();
    switch (piece.escape()) {
    case Piece::Escape::None:
        return text;
    case Piece::Escape::ZenString:
        return zenStringBody(text);
    case Piece::Escape::ZenStringAsTyped:
        return zenStringAsTyped(text, segment.quote);
    case Piece::Escape::JsonString:
        return jsonStringBody(text);
    }
    return text;
}

// The statement read from the window once: a batch's controls cannot change while its handler runs.
class Reading
{
public:
    Reading(const Statement &statement, FormInstance &window)
    {
        m_segments.reserve(statement.size());
        for (const Piece &piece : statement) {
            Segment segment;
            segment.piece = &piece;
            switch (piece.kind()) {
            case Piece::Kind::Literal:
                segment.text = piece.text();
                break;
            case Piece::Kind::Control:
                segment.text = window.text(piece.text());
                segment.box = typedBox(window, piece.text());
                break;
            case Piece::Kind::Buffer:
                segment.text = window.state().*piece.bufferMember();
                break;
            case Piece::Kind::BatchId:
                segment.batch = true;
                break;
            case Piece::Kind::BlankChoice:
                segment.text = isBlank(window.text(piece.text())) ? piece.whenBlank() : piece.otherwise();
                break;
            case Piece::Kind::Cells: {
                QStringList filled;
                for (const Text &name : piece.names()) {
                    const Text cell = window.text(name);
                    if (!isEmptyCell(cell))
                        filled.append(cell);
                }
                segment.text = filled.join(u',');
                break;
            }
            }
            m_segments.push_back(std::move(segment));
        }
        // What stands right before each piece, as written: enough to see the bracket it opens.
        Text before;
        for (size_t i = 0; i < m_segments.size(); ++i) {
            Segment &segment = m_segments[i];
            if ((segment.box || segment.batch) && i + 1 < m_segments.size() && !m_segments[i + 1].batch)
                segment.bracket = bracketKind(before, m_segments[i + 1].text);
            // The literal's quote is the one that closes it: the first character written after the piece.
            if (i + 1 < m_segments.size() && !m_segments[i + 1].text.isEmpty())
                segment.quote = m_segments[i + 1].text.front();
            if (!segment.batch) {
                segment.written = finished(segment, segment.text);
                before += segment.written;
                if (before.size() > 256)
                    before = before.right(64);
            }
        }
    }

    // Whether every batch id stands in a bracket or a string of its own, where one id of plain letters and digits
    // reads as any other does.
    bool idsStandApart() const
    {
        return std::all_of(m_segments.begin(), m_segments.end(), [](const Segment &segment) {
            return !segment.batch || segment.bracket || segment.piece->escape() != Piece::Escape::None;
        });
    }

    // The first box whose text cannot stand where the statement puts it.
    std::optional<Refusal> refusal() const
    {
        Text before;
        for (const Segment &segment : m_segments) {
            if (segment.box) {
                if (std::optional<Message> why = boxProblem(segment, before))
                    return Refusal{*why, segment.box->name};
            }
            if (!segment.batch && !segment.written.isEmpty())
                before = segment.written.right(1);
        }
        return std::nullopt;
    }

    bool hasTypedText() const
    {
        return std::any_of(m_segments.begin(), m_segments.end(),
                           [](const Segment &segment) { return segment.box || segment.batch; });
    }

    // Writes the statement with the id for the batch pieces; where each typed piece went, if asked.
    void writeTo(Text &out, const Text &id, QList<Span> *spans = nullptr) const
    {
        for (const Segment &segment : m_segments) {
            const qsizetype begin = out.size();
            out += segment.batch ? finished(segment, id) : segment.written;
            if (spans && (segment.box || segment.batch))
                spans->append({begin, out.size(), &segment});
        }
    }

private:
    static std::optional<Message> boxProblem(const Segment &segment, const Text &before)
    {
        const ControlSpec &box = *segment.box;
        const Text &text = segment.text;
        if (box.text == u"必填" && text.trimmed() == u"必填")
            return Message(Msg::StillRequired);
        if (box.isNumberBox() && !takesNumber(text, box.flags)) {
            const bool negative = !box.is(ControlFlag::NotNegative);
            const bool whole = box.is(ControlFlag::IntegerBox);
            const bool empty = text.trimmed().isEmpty();
            // Whole or not, a minus sign or not: what the box takes, empty or holding something else.
            static constexpr Msg wordings[2][2][2] = {
                {{Msg::NotADecimalNumber, Msg::EmptyDecimalNumber}, {Msg::NotASignedDecimal, Msg::EmptySignedDecimal}},
                {{Msg::NotAWholeNumber, Msg::EmptyWholeNumber}, {Msg::NotASignedNumber, Msg::EmptySignedNumber}},
            };
            const Msg wording = wordings[whole][negative][empty];
            return empty ? Message(wording) : Message(wording, {text});
        }
        if (box.is(ControlFlag::ItemsOnly) && !text.isEmpty() && !box.items.contains(text))
            return Message(Msg::NotAnItem, {text, box.items.join(u'、')});
        if (segment.piece->isNamePart()) {
            if (!std::all_of(text.begin(), text.end(), isNameCharacter))
                return Message(Msg::NotANamePart, {text});
            const bool beginsName = before.isEmpty() || !isNameCharacter(before.back());
            if (beginsName && !text.isEmpty() && text.front().isDigit())
                return Message(Msg::NameStartsWithDigit, {text});
        }
        return std::nullopt;
    }

    std::vector<Segment> m_segments;
};

// Where the problem stands in the text: its offset.
qsizetype offsetOf(const Text &text, const check::Problem &problem)
{
    qsizetype lineStart = 0;
    for (int line = 1; line < problem.line; ++line) {
        const qsizetype lineBreak = text.indexOf(u'\n', lineStart);
        if (lineBreak < 0)
            return text.size();
        lineStart = lineBreak + 1;
    }
    return std::min(text.size(), lineStart + problem.column - 1);
}

// The typed piece a problem is in: the one that holds it, an empty one right where it stands, the one inside the
// bracket it stands at, or else the last one before it: where the user's text went wrong.
const Segment *segmentAt(const QList<Span> &spans, const Text &text, qsizetype offset)
{
    for (const Span &span : spans) {
        if ((span.begin <= offset && offset < span.end) || (span.begin == offset && span.end == offset))
            return span.segment;
    }
    if (offset < text.size() && text[offset] == u'<') {
        for (const Span &span : spans) {
            if (span.begin > offset)
                return span.segment;
        }
    }
    const Segment *before = nullptr;
    for (const Span &span : spans) {
        if (span.end <= offset)
            before = span.segment;
    }
    return before;
}

// The first problem the game's reader would have with the statement, if any; a warning leaves it loading.
std::optional<check::Problem> firstProblem(const Text &statement)
{
    const QList<check::Problem> problems = check::checkScript(textToBytes(statement));
    const auto fault = std::find_if(problems.begin(), problems.end(),
                                    [](const check::Problem &problem) { return !check::isWarning(problem); });
    if (fault == problems.end())
        return std::nullopt;
    return *fault;
}

// An id that reads in a bracket or a string of a statement as any other such id does: letters, digits, "_", ":"
// and "*", beginning with a letter or "_", not ending with ":".
bool isPlainId(QStringView id)
{
    if (id.isEmpty() || id.back() == u':' || !(id.front().isLetter() || id.front() == u'_'))
        return false;
    return std::all_of(id.begin(), id.end(), [](QChar c) { return isNameCharacter(c) || c == u':' || c == u'*'; });
}

// A batch of statements as a press writes them: every statement once for each id, in order.
struct Batch
{
    QStringList ids;
    Text idBox; // where the single id came from when the batch switch is off; empty for imported ids
};

struct Written
{
    Text text;
    std::optional<Refusal> refusal;
};

Written write(const QList<Statement> &statements, FormInstance &window, const Target &target, const Batch &batch)
{
    std::vector<Reading> readings;
    readings.reserve(size_t(statements.size()));
    for (const Statement &statement : statements) {
        readings.emplace_back(statement, window);
        if (std::optional<Refusal> refused = readings.back().refusal())
            return {{}, refused};
    }
    Written written;
    // Every statement of the batch reaches the target in one append: a long list changes the box once.
    QList<qsizetype> idStarts;
    idStarts.reserve(batch.ids.size());
    for (const Text &id : batch.ids) {
        idStarts.append(written.text.size());
        for (const Reading &reading : readings)
            reading.writeTo(written.text, id);
    }
    const bool typed = std::any_of(readings.begin(), readings.end(), [](const Reading &r) { return r.hasTypedText(); });
    if (!typed || !target.holdsScript(window))
        return written;
    // The statements of one id are checked apart from the others'. Where every id stands in a bracket or a string
    // of its own, the statements of one plain id stand for those of every plain id; the rest are checked one by one.
    const bool apart =
        std::all_of(readings.begin(), readings.end(), [](const Reading &r) { return r.idsStandApart(); });
    bool plainChecked = false;
    for (qsizetype k = 0; k < batch.ids.size(); ++k) {
        if (apart && isPlainId(batch.ids[k])) {
            if (plainChecked)
                continue;
            plainChecked = true;
        } else if (!apart) {
            // Ids that could change the statements around them: the whole text at once.
            k = batch.ids.size() - 1;
        }
        const qsizetype begin = apart ? idStarts[k] : 0;
        const qsizetype end = k + 1 < idStarts.size() ? idStarts[k + 1] : written.text.size();
        const Text chunk = written.text.sliced(begin, end - begin);
        const std::optional<check::Problem> problem = firstProblem(chunk);
        if (!problem)
            continue;
        // Which id's statements hold the problem (where a text ends inside a string, the last one's), and which
        // typed piece of them.
        const qsizetype offset = begin + offsetOf(chunk, *problem);
        const qsizetype at =
            apart ? k
                  : std::max<qsizetype>(0, std::upper_bound(idStarts.begin(), idStarts.end(), std::min(offset, end - 1))
                                               - idStarts.begin() - 1);
        const Text &id = batch.ids[at];
        Text again;
        QList<Span> spans;
        for (const Reading &reading : readings)
            reading.writeTo(again, id, &spans);
        const Segment *segment = segmentAt(spans, again, offset - idStarts[at]);
        const Message what = problemShort(*problem);
        if (segment && segment->batch && batch.idBox.isEmpty())
            return {{}, Refusal{Message(Msg::ImportedIdNotReadable, {id, what}), {}}};
        return {{},
                Refusal{Message(Msg::StatementNotReadable, {what}),
                        segment ? (segment->batch ? batch.idBox : segment->box->name) : Text()}};
    }
    return written;
}

Written write(const Statement &statement, FormInstance &window, const Target &target)
{
    return write({statement}, window, target, {{Text()}, {}});
}

} // namespace

std::optional<Refusal> refusal(const Statement &statement, FormInstance &window, const Target &target)
{
    return write(statement, window, target).refusal;
}

void refuse(FormInstance &window, const Refusal &refusal)
{
    messageBox(window.session(), refusal.message, MessageButtons::Ok, Msg::TitleReminder);
    if (!refusal.box.isEmpty())
        window.focus(refusal.box);
}

Handler appendTo(Target target, Statement statement)
{
    return [target = std::move(target), statement = std::move(statement)](FormInstance &window) {
        const Written written = write(statement, window, target);
        if (written.refusal)
            return refuse(window, *written.refusal);
        target.append(window, written.text);
    };
}

Handler assign(Target target, Statement statement)
{
    return [target = std::move(target), statement = std::move(statement)](FormInstance &window) {
        const Written written = write(statement, window, target);
        if (written.refusal)
            return refuse(window, *written.refusal);
        target.assign(window, written.text);
    };
}

Handler assignAskingBeforeEmptying(Target target, Statement statement, Msg question)
{
    return [target = std::move(target), statement = std::move(statement), question](FormInstance &window) {
        const Written written = write(statement, window, target);
        if (written.refusal)
            return refuse(window, *written.refusal);
        const Text current = target.text(window);
        if (written.text.isEmpty() && !current.isEmpty()) {
            const Message asked(question, {splitLines(current).size()});
            if (messageBox(window.session(), asked, MessageButtons::OkCancel) == MessageAnswer::Cancel)
                return;
        }
        target.assign(window, written.text);
    };
}

TextCase::TextCase(const char *text, Handler handler)
    : text(QString::fromUtf8(text))
    , handler(std::move(handler))
{}

Handler whenText(const char *control, QList<TextCase> cases)
{
    return [control = QString::fromUtf8(control), cases = std::move(cases)](FormInstance &window) {
        for (const TextCase &test : cases) {
            if (window.text(control) == test.text)
                test.handler(window);
        }
    };
}

Handler batched(const char *checkBox, const char *idBox, Target target, QList<Statement> statements)
{
    return [checkBox = QString::fromUtf8(checkBox), idBox = QString::fromUtf8(idBox), target = std::move(target),
            statements = std::move(statements)](FormInstance &window) {
        const bool ticked = window.isChecked(checkBox);
        const Batch batch = ticked ? Batch{batchIds(window.session()), {}} : Batch{{window.text(idBox)}, idBox};
        const Written written = write(statements, window, target, batch);
        if (written.refusal)
            return refuse(window, *written.refusal);
        target.append(window, written.text);
    };
}

Handler sequence(QList<Handler> steps)
{
    return [steps = std::move(steps)](FormInstance &window) {
        for (const Handler &step : steps)
            step(window);
    };
}

Handler commitToPayload(const char *box)
{
    return [box = QString::fromUtf8(box)](FormInstance &window) {
        window.state().ExportPayload.append(textToBytes(window.text(box)));
    };
}

Handler finishAndExport(const char *box)
{
    return [box = QString::fromUtf8(box)](FormInstance &window) {
        window.state().ExportPayload = textToBytes(window.text(box));
        openModal(window.session(), exportWindow());
    };
}

Handler finishAndExport(Text RunState::*buffer)
{
    return [buffer](FormInstance &window) {
        window.state().ExportPayload = textToBytes(window.state().*buffer);
        openModal(window.session(), exportWindow());
    };
}

Handler appendNamedRecipe(const char *box, const char *nameBox, Statement statement)
{
    return [box = Target(box), append = appendToBox(box, statement), statement,
            nameBox = QString::fromUtf8(nameBox)](FormInstance &window) {
        // A press that cannot write its recipe draws no suffix either.
        if (const std::optional<Refusal> refused = refusal(statement, window, box))
            return refuse(window, *refused);
        RunState &state = window.state();
        state.SavedRecipeName = window.text(nameBox);
        appendRandomSuffix(window, nameBox);
        append(window);
        window.setText(nameBox, state.SavedRecipeName);
    };
}

void appendRandomSuffix(FormInstance &window, QStringView box)
{
    RunState &state = window.state();
    state.RandomSuffix = window.session().random.randomInt(1, 2147483647);
    window.append(box, intToText(state.RandomSuffix));
}

Handler appendSuffix(const char *box)
{
    return [box = QString::fromUtf8(box)](FormInstance &window) { appendRandomSuffix(window, box); };
}

Handler showMessage(Msg text, Msg title, MessageButtons buttons)
{
    return [text, title, buttons](FormInstance &window) { messageBox(window.session(), text, buttons, title); };
}

Handler choosesLanguage(Language language)
{
    return [language](FormInstance &window) { window.session().host.chooseLanguage(language); };
}

} // namespace qm
