// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/multi_line_box.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

using namespace Qt::StringLiterals;

namespace qm::ui {

namespace {

// A multi-line box keeps up to this many lines in one paragraph of its document, separated by U+2028: a long
// list costs its document one paragraph per so many lines, not one per line. A paragraph that holds
// MultiLineBox::longLine characters takes no more lines.
constexpr int linesPerParagraph = 64;

// A CR LF text as the box's document holds it. The text's last line break ends its paragraph, so that a
// later append starts a paragraph of its own.
QString packed(QStringView text)
{
    QString result;
    result.reserve(text.size());
    const qsizetype last = text.lastIndexOf(u"\r\n");
    qsizetype start = 0;
    qsizetype paragraph = 0; // where the paragraph being packed starts in the result
    int lines = 0;
    for (qsizetype found = text.indexOf(u"\r\n"); found >= 0; found = text.indexOf(u"\r\n", start)) {
        result.append(text.sliced(start, found - start));
        if (++lines == linesPerParagraph || found == last || result.size() - paragraph >= MultiLineBox::longLine) {
            result.append(u'\n');
            lines = 0;
            paragraph = result.size();
        } else {
            result.append(QChar::LineSeparator);
        }
        start = found + 2;
    }
    result.append(text.sliced(start));
    return result;
}

// A paragraph whose block format has this property continues the line of the paragraph before it. Qt keeps
// block formats in its undo steps, and a paragraph joined to the one before it takes that one's format.
constexpr int continuesLineProperty = QTextFormat::UserProperty;

bool continuesLine(const QTextBlock &block)
{
    return block.blockFormat().boolProperty(continuesLineProperty);
}

// Whether a soft break lies right before, or right after, the cursor. None lies before the first paragraph.
bool softBreakAt(const QTextCursor &cursor, bool before)
{
    return before ? cursor.atBlockStart() && cursor.position() > 0 && continuesLine(cursor.block())
                  : cursor.atBlockEnd() && continuesLine(cursor.block().next());
}

// Whether QTextCursor ends a paragraph at the character when it inserts text (a CR LF ends one): line feed,
// carriage return, U+2029 and the marks of a frame's beginning and end.
bool endsParagraph(char16_t c)
{
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || (c | 1) == 0xFDD1;
}

// Whether the character neither ends a paragraph nor is U+2028; quicker to tell than either.
bool withinLine(char16_t c)
{
    return c > u'\r' && char16_t(c - QChar::LineSeparator) > 1 && char16_t(c - 0xFDD0) > 1;
}

// One paragraph for the document, and whether a soft break starts it.
struct Paragraph
{
    QStringView text;
    bool continued;
};

// Document text cut into the paragraphs QTextCursor would make of it, and a line longer than
// MultiLineBox::longLine into paragraphs of so many characters (never inside a surrogate pair or before a
// combining mark) that soft breaks start. Between paragraphs, the text keeps its own paragraph ends.
QList<Paragraph> paragraphs(QStringView text, bool literalSeparators)
{
    QList<Paragraph> result;
    qsizetype start = 0; // of the paragraph
    qsizetype line = 0;  // of its last line
    bool continued = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Most characters need no look; a line needs one again once it holds longLine of them.
        const qsizetype limit = std::min(text.size(), line + MultiLineBox::longLine);
        while (i < limit && withinLine(text[i].unicode()))
            ++i;
        if (i == text.size())
            break;
        const QChar c = text[i];
        if (endsParagraph(c.unicode())) {
            result.append({text.sliced(start, i - start), continued});
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            start = line = i + 1;
            continued = false;
        } else if (c == QChar::LineSeparator && !literalSeparators) {
            line = i + 1;
        } else if (i - line >= MultiLineBox::longLine && !c.isLowSurrogate() && !c.isMark()) {
            result.append({text.sliced(start, i - start), continued});
            start = line = i;
            continued = true;
        }
    }
    result.append({text.sliced(start), continued});
    return result;
}

} // namespace

MultiLineBox::MultiLineBox(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Wrapping at word boundaries first looks for a boundary to the end of the paragraph for every wrapped
    // line: a long line without one (a pasted list joined by commas) takes quadratic time, hours for 10 MB.
    // Wrapping anywhere is linear.
    setWordWrapMode(QTextOption::WrapAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
}

Text MultiLineBox::text() const
{
    return fromDocument(document()->toRawText(), document()->firstBlock());
}

Text MultiLineBox::fromDocument(QStringView raw, QTextBlock block) const
{
    // Raw text keeps every character as typed; paragraphs are separated by U+2029 and the lines packed
    // into one paragraph by U+2028, unless the box holds a U+2028 of its own.
    Text text;
    text.reserve(raw.size() + raw.size() / 16);
    qsizetype start = 0;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        if (c == QChar::ParagraphSeparator || (c == QChar::LineSeparator && !m_literalSeparators)) {
            text.append(raw.sliced(start, i - start));
            start = i + 1;
            if (c == QChar::ParagraphSeparator) {
                block = block.next();
                if (continuesLine(block))
                    continue;
            }
            text.append(u"\r\n");
        }
    }
    text.append(raw.sliced(start));
    return text;
}

QString MultiLineBox::documentText(const Text &text) const
{
    return m_literalSeparators ? toLf(text) : packed(text);
}

void MultiLineBox::insert(QTextCursor cursor, const Text &text)
{
    const QString held = documentText(text);
    const QList<Paragraph> parts = paragraphs(held, m_literalSeparators);
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    QTextBlockFormat line = cursor.blockFormat();
    line.clearProperty(continuesLineProperty);
    QTextBlockFormat continued = line;
    continued.setProperty(continuesLineProperty, true);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            cursor.insertBlock(parts[i].continued ? continued : line);
        // The paragraphs Qt makes of inserted text take the format of the one it goes into: up to the next soft
        // break, the text goes in whole unless that one continues a line.
        qsizetype last = i;
        if (!continuesLine(cursor.block())) {
            while (last + 1 < parts.size() && !parts[last + 1].continued)
                ++last;
        }
        const QChar *from = parts[i].text.data();
        const qsizetype length = parts[last].text.data() + parts[last].text.size() - from;
        cursor.insertText(QString::fromRawData(from, length));
        i = last;
    }
    cursor.endEditBlock();
}

void MultiLineBox::admit(QStringView incoming)
{
    if (m_literalSeparators || !incoming.contains(QChar::LineSeparator))
        return;
    // A U+2028 of the user's own: from now on it stands for itself, and every line its own paragraph.
    m_literalSeparators = true;
    const QString raw = document()->toRawText();
    if (!raw.contains(QChar::LineSeparator))
        return;
    QTextCursor cursor = textCursor();
    const int anchor = cursor.anchor();
    const int position = cursor.position();
    const int scrolled = verticalScrollBar()->value();
    QList<int> softBreaks;
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
        if (continuesLine(block))
            softBreaks.append(block.position());
    }
    QString lines = raw;
    lines.replace(QChar::LineSeparator, u'\n');
    lines.replace(QChar::ParagraphSeparator, u'\n');
    setPlainText(lines);
    // Every position is the same as before, and the paragraphs that continued a line start where they did.
    QTextBlockFormat continued;
    continued.setProperty(continuesLineProperty, true);
    QTextCursor marker(document());
    document()->setUndoRedoEnabled(false);
    marker.beginEditBlock();
    for (const int start : std::as_const(softBreaks)) {
        marker.setPosition(start);
        marker.mergeBlockFormat(continued);
    }
    marker.endEditBlock();
    document()->setUndoRedoEnabled(true);
    cursor = textCursor();
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    verticalScrollBar()->setValue(scrolled);
}

void MultiLineBox::setText(const Text &text)
{
    m_literalSeparators = text.contains(QChar::LineSeparator);
    setPlainText({});
    document()->setUndoRedoEnabled(false);
    insert(QTextCursor(document()), text);
    document()->setUndoRedoEnabled(true);
    moveCursor(QTextCursor::Start);
}

void MultiLineBox::appendText(const Text &text)
{
    admit(text);
    // What the program appends is not an edit of the user's to undo, as with setText; keeping it undoable would
    // also cost a record per appended line.
    document()->setUndoRedoEnabled(false);
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    insert(end, text);
    document()->setUndoRedoEnabled(true);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void MultiLineBox::insertFromMimeData(const QMimeData *source)
{
    // Pasted text goes straight into the document; Qt's default first builds a whole second document from it.
    if (source->hasText()) {
        const QString pasted = source->text();
        admit(pasted);
        insert(textCursor(), pasted);
        ensureCursorVisible();
    }
}

QMimeData *MultiLineBox::createMimeDataFromSelection() const
{
    const QTextCursor cursor = textCursor();
    auto *data = new QMimeData;
    data->setText(toLf(fromDocument(cursor.selectedText(), document()->findBlock(cursor.selectionStart()))));
    return data;
}

void MultiLineBox::inputMethodEvent(QInputMethodEvent *event)
{
    const QString committed = event->commitString();
    admit(committed);
    if (paragraphs(documentText(committed), m_literalSeparators).size() == 1) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    // Committed line breaks or a long line go in as pasted ones do, and Qt shows the rest of the event.
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    cursor.setPosition(cursor.position() + event->replacementStart());
    cursor.setPosition(cursor.position() + event->replacementLength(), QTextCursor::KeepAnchor);
    insert(cursor, committed);
    QInputMethodEvent rest(event->preeditString(), event->attributes());
    QPlainTextEdit::inputMethodEvent(&rest);
    cursor.endEditBlock();
}

void MultiLineBox::keyPressEvent(QKeyEvent *event)
{
    // Every Enter is a line break, with or without Shift.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        insert(textCursor(), u"\r\n"_s);
        ensureCursorVisible();
        return;
    }
    admit(event->text());
    // A key that deletes next to a soft break deletes the character beyond it: the paragraphs are joined first,
    // in the same edit.
    const bool back = (event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::ShiftModifier))
                      || event->matches(QKeySequence::DeleteStartOfWord);
    const bool forward = event->matches(QKeySequence::Delete) || event->matches(QKeySequence::DeleteEndOfWord);
    QTextCursor cursor = textCursor();
    if ((back || forward) && !cursor.hasSelection() && softBreakAt(cursor, back)) {
        cursor.beginEditBlock();
        while (softBreakAt(cursor, back)) {
            if (back)
                cursor.deletePreviousChar();
            else
                cursor.deleteChar();
        }
        QPlainTextEdit::keyPressEvent(event);
        cursor.endEditBlock();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

} // namespace qm::ui
