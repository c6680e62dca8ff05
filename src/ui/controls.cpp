// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls.h"

#include <QHash>
#include <QImageReader>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextBlock>
#include <QTextCursor>

using namespace Qt::StringLiterals;

namespace qm::ui {

namespace {

constexpr int labelFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
constexpr int buttonFlags = Qt::AlignCenter | Qt::TextWordWrap;

// A caption's text as the painter takes it. A trailing line break keeps its empty last line.
QString displayed(const Text &text)
{
    QString lines = toLf(text);
    if (lines.endsWith(u'\n'))
        lines += u' ';
    return lines;
}

// A multi-line box keeps up to this many lines in one paragraph of its document, separated by U+2028: a long
// list costs its document one paragraph per so many lines, not one per line.
constexpr int linesPerParagraph = 64;

// A CR LF text as the box's document holds it. The text's last line break ends its paragraph, so that a
// later append starts a paragraph of its own.
QString packed(QStringView text)
{
    QString result;
    result.reserve(text.size());
    const qsizetype last = text.lastIndexOf(u"\r\n");
    qsizetype start = 0;
    int lines = 0;
    for (qsizetype found = text.indexOf(u"\r\n"); found >= 0; found = text.indexOf(u"\r\n", start)) {
        result.append(text.sliced(start, found - start));
        if (++lines == linesPerParagraph || found == last) {
            result.append(u'\n');
            lines = 0;
        } else {
            result.append(QChar::LineSeparator);
        }
        start = found + 2;
    }
    result.append(text.sliced(start));
    return result;
}

QRect neededRect(const QFont &font, const QString &text, int width, int flags)
{
    return QFontMetrics(font).boundingRect(QRect(0, 0, width, 100000), flags, text);
}

} // namespace

QIcon pictureIcon(const QString &resource)
{
    static QHash<QString, QIcon> icons;
    auto known = icons.constFind(resource);
    if (known != icons.cend())
        return *known;
    // Qt's own PNG reader: letting it guess would first load every image plugin to ask whether it reads PNG.
    QImageReader reader(resource, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage picture = reader.read();
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    return *icons.insert(resource, icon);
}

QFont fittingFont(const QFont &font, const QString &text, QSize area, int flags)
{
    QFont candidate = font;
    const qreal smallest = std::min<qreal>(7.0, font.pointSizeF());
    while (candidate.pointSizeF() > smallest) {
        const QRect needed = neededRect(candidate, text, area.width(), flags);
        if (needed.height() <= area.height() && needed.width() <= area.width())
            break;
        candidate.setPointSizeF(std::max(smallest, candidate.pointSizeF() - 0.5));
    }
    return candidate;
}

const QFont &FittedFont::font(const QFont &base, const QString &text, QSize area, int flags)
{
    if (!m_known || area != m_area || base != m_base) {
        m_fitted = fittingFont(base, text, area, flags);
        m_base = base;
        m_area = area;
        m_known = true;
    }
    return m_fitted;
}

CaptionLabel::CaptionLabel(const Text &text, QWidget *parent)
    : QWidget(parent)
    , m_caption(displayed(text))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

int CaptionLabel::neededHeight() const
{
    return neededRect(font(), m_caption, width(), labelFlags).height();
}

void CaptionLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(m_font.font(font(), m_caption, size(), labelFlags));
    style()->drawItemText(&painter, rect(), labelFlags, palette(), isEnabled(), m_caption, QPalette::WindowText);
}

CaptionButton::CaptionButton(const Text &caption, QWidget *parent)
    : QPushButton(parent)
    , m_caption(displayed(caption))
{
    setAutoDefault(false);
    setDefault(false);
    setAccessibleName(toLf(caption).trimmed());
}

void CaptionButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).adjusted(1, 0, -1, 0);
    painter.setFont(m_font.font(font(), m_caption, area.size(), buttonFlags));
    style()->drawItemText(&painter, area, buttonFlags, palette(), isEnabled(), m_caption, QPalette::ButtonText);
}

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
    // Raw text keeps every character as typed; paragraphs are separated by U+2029 and the lines packed
    // into one paragraph by U+2028, unless the box holds a U+2028 of its own.
    const QString raw = document()->toRawText();
    Text text;
    text.reserve(raw.size() + raw.size() / 16);
    qsizetype start = 0;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        if (c == QChar::ParagraphSeparator || (c == QChar::LineSeparator && !m_literalSeparators)) {
            text.append(QStringView(raw).sliced(start, i - start));
            text.append(u"\r\n");
            start = i + 1;
        }
    }
    text.append(QStringView(raw).sliced(start));
    return text;
}

QString MultiLineBox::documentText(const Text &text) const
{
    return m_literalSeparators ? toLf(text) : packed(text);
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
    QString lines = raw;
    lines.replace(QChar::LineSeparator, u'\n');
    lines.replace(QChar::ParagraphSeparator, u'\n');
    setPlainText(lines);
    cursor = textCursor();
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    verticalScrollBar()->setValue(scrolled);
}

void MultiLineBox::setText(const Text &text)
{
    m_literalSeparators = text.contains(QChar::LineSeparator);
    setPlainText(documentText(text));
}

void MultiLineBox::appendText(const Text &text)
{
    admit(text);
    // What the program appends is not an edit of the user's to undo, as with setText; keeping it undoable would
    // also cost a record per appended line.
    document()->setUndoRedoEnabled(false);
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.insertText(documentText(text));
    document()->setUndoRedoEnabled(true);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void MultiLineBox::insertFromMimeData(const QMimeData *source)
{
    // Pasted text goes straight into the document; Qt's default first builds a whole second document from it.
    if (source->hasText()) {
        const QString pasted = source->text();
        admit(pasted);
        textCursor().insertText(documentText(pasted));
        ensureCursorVisible();
    }
}

void MultiLineBox::inputMethodEvent(QInputMethodEvent *event)
{
    admit(event->commitString());
    QPlainTextEdit::inputMethodEvent(event);
}

void MultiLineBox::keyPressEvent(QKeyEvent *event)
{
    // Every Enter is a line break, with or without Shift.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        textCursor().insertText(u"\n"_s);
        ensureCursorVisible();
        return;
    }
    admit(event->text());
    QPlainTextEdit::keyPressEvent(event);
}

} // namespace qm::ui
