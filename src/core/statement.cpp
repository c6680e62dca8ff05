// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/statement.h"

#include "core/bulk_import.h"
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

Piece Piece::escaped(const char *name)
{
    return Piece(Kind::Escaped, QString::fromUtf8(name));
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
        {u'\\', u"\\\\"},      {u'"', u"\\\""},          {u'\'', u"\\'"},          {u'\r', u"\\r"},
        {u'\n', u"\\n"},       {u'\u2029', u"\\u2029"}, {u'\uFDD0', u"\\ufdd0"}, {u'\uFDD1', u"\\ufdd1"},
    };
    Text body;
    body.reserve(text.size());
    for (const QChar c : text) {
        const auto *escape = std::find_if(std::begin(escapes), std::end(escapes),
                                          [c](const auto &entry) { return entry.first == c.unicode(); });
        if (escape != std::end(escapes))
            body += QStringView(escape->second);
        else
            body += c;
    }
    return body;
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
// or at the very start when the script opens with anything else.
qsizetype importPosition(const Text &script)
{
    qsizetype position = 0;
    for (qsizetype lineStart = 0; lineStart < script.size();) {
        const qsizetype lineEnd = endOfLine(script, lineStart);
        const QStringView line = QStringView(script).sliced(lineStart, lineEnd - lineStart);
        if (isImportLine(line))
            position = lineEnd;
        else if (!isLineBlank(line) && !isCommentLine(line))
            break;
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
    const QStringList lines = filledLines(text);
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
    if (isImportText(text)) {
        const Text current = this->text(window);
        const qsizetype position = importPosition(current);
        if (position < current.size()) {
            assign(window, current.left(position) + text + current.sliced(position));
            return;
        }
    }
    if (m_buffer)
        (window.state().*m_buffer).append(text);
    else
        window.append(m_box, text);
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
    return {"[[",     ctl("a"), ",", ctl("b"), ",", ctl("c"), "],[",
            ctl("d"), ",",      ctl("e"), ",", ctl("f"), "],[",
            ctl("g"), ",",      ctl("h"), ",", ctl("i"), "]]"};
    // clang-format on
}

Statement shapedOverGrid(const char *head, const char *name, const char *output, const char *count)
{
    return Statement{head, ctl(name), "',<", ctl(output), ">*", ctl(count), ","} + gridRows() + Statement{");\r\n"};
}

void renderTo(Text &out, const Statement &statement, FormInstance &window, const Text &id)
{
    for (const Piece &piece : statement) {
        Text text;
        switch (piece.kind()) {
        case Piece::Kind::Literal:
            text = piece.text();
            break;
        case Piece::Kind::Control:
            text = window.text(piece.text());
            break;
        case Piece::Kind::Buffer:
            text = window.state().*piece.bufferMember();
            break;
        case Piece::Kind::BatchId:
            text = id;
            break;
        case Piece::Kind::BlankChoice:
            text = isBlank(window.text(piece.text())) ? piece.whenBlank() : piece.otherwise();
            break;
        case Piece::Kind::Escaped: {
            // Quotes typed around the text are taken off before the text is escaped, not after.
            const Text typed = window.text(piece.text());
            out += zenStringBody(piece.isUnquoted() ? withoutEnclosingQuotes(typed) : typed);
            continue;
        }
        case Piece::Kind::Cells: {
            QStringList filled;
            for (const Text &name : piece.names()) {
                const Text cell = window.text(name);
                if (!isEmptyCell(cell))
                    filled.append(cell);
            }
            text = filled.join(u',');
            break;
        }
        }
        out += piece.isUnquoted() ? withoutEnclosingQuotes(text) : text;
    }
}

Text render(const Statement &statement, FormInstance &window, const Text &id)
{
    Text result;
    renderTo(result, statement, window, id);
    return result;
}

Handler appendTo(Target target, Statement statement)
{
    return [target = std::move(target), statement = std::move(statement)](FormInstance &window) {
        target.append(window, render(statement, window));
    };
}

Handler assign(Target target, Statement statement)
{
    return [target = std::move(target), statement = std::move(statement)](FormInstance &window) {
        target.assign(window, render(statement, window));
    };
}

Handler assignAskingBeforeEmptying(Target target, Statement statement, Msg question)
{
    return [target = std::move(target), statement = std::move(statement), question](FormInstance &window) {
        const Text text = render(statement, window);
        const Text current = target.text(window);
        if (text.isEmpty() && !current.isEmpty()) {
            const Message asked(question, {splitLines(current).size()});
            if (messageBox(window.session(), asked, MessageButtons::OkCancel) == MessageAnswer::Cancel)
                return;
        }
        target.assign(window, text);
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

namespace {

// A statement read for a batch: the texts between its ids, read once, since no control can change while a
// handler runs. texts[0] + id + texts[1] + id + ... + texts[last].
QStringList textsAroundIds(const Statement &statement, FormInstance &window)
{
    QStringList texts{Text()};
    for (const Piece &piece : statement) {
        if (piece.kind() == Piece::Kind::BatchId)
            texts.append(Text());
        else
            renderTo(texts.last(), {piece}, window);
    }
    return texts;
}

} // namespace

Handler batched(const char *checkBox, const char *idBox, Target target, QList<Statement> statements)
{
    return [checkBox = QString::fromUtf8(checkBox), idBox = QString::fromUtf8(idBox), target = std::move(target),
            statements = std::move(statements)](FormInstance &window) {
        const QStringList ids =
            window.isChecked(checkBox) ? batchIds(window.session()) : QStringList{window.text(idBox)};
        QList<QStringList> read;
        for (const Statement &statement : statements)
            read.append(textsAroundIds(statement, window));
        // Every statement of the batch reaches the target in one append: a long list changes the box once.
        Text appended;
        for (const Text &id : ids) {
            for (const QStringList &texts : std::as_const(read)) {
                appended += texts.first();
                for (qsizetype i = 1; i < texts.size(); ++i)
                    appended += id + texts[i];
            }
        }
        target.append(window, appended);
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
    return
        [append = appendToBox(box, std::move(statement)), nameBox = QString::fromUtf8(nameBox)](FormInstance &window) {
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
