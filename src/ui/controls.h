// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text.h"

#include <QIcon>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QWidget>

namespace qm::ui {

// A window icon from one of the program's PNG pictures, read once and kept in the sizes title bars and task
// bars show: a window that opens again does not decode it again or hand the window manager the full picture.
QIcon pictureIcon(const QString &resource);

// The largest font, from the given one down to 7 points, in which text fits the area when wrapped.
QFont fittingFont(const QFont &font, const QString &text, QSize area, int flags);

// The fitting font of a caption, and the caption as drawn in it, worked out again only when the widget's font
// or size changes.
class FittedFont
{
public:
    const QFont &font(const QFont &base, const QString &text, QSize area, int flags);
    // The text changed: work the font out again.
    void forget() { m_known = false; }
    // The text of the last font(): wrapped in that font, no line holds one character alone where a break of
    // its own can help it (see withoutLoneCharacters).
    const QString &shown() const { return m_shown; }
    // Its lines as drawn.
    QStringList shownLines() const;

private:
    QFont m_base;
    QSize m_area;
    QFont m_fitted;
    QString m_shown;
    bool m_known = false;
};

// A caption drawn word-wrapped and centred vertically, in a smaller font only if it would not fit.
class CaptionLabel : public QWidget
{
    Q_OBJECT
public:
    CaptionLabel(const Text &text, QWidget *parent);
    QString caption() const { return m_caption; }
    void setCaption(const Text &text);
    // The caption's lines as they are drawn at the widget's size.
    QStringList shownLines() const;
    // The height the caption needs at the widget's width.
    int neededHeight() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
    mutable FittedFont m_font;
};

// A push button whose caption wraps onto more lines instead of being clipped.
class CaptionButton : public QPushButton
{
    Q_OBJECT
public:
    CaptionButton(const Text &caption, QWidget *parent);
    QString caption() const { return m_caption; }
    void setCaption(const Text &caption);
    // The caption's lines as they are drawn at the button's size.
    QStringList shownLines() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Where the caption is drawn, within the button's face.
    QRect captionArea(const QStyleOptionButton &option) const;

    QString m_caption;
    mutable FittedFont m_font;
};

// A multi-line box whose text uses CR LF line breaks, as the program's statements do.
class MultiLineBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    // Qt lays out a whole paragraph of the document again on every change to it, so a line longer than this
    // many characters is shown as several paragraphs of at most so many, joined by soft breaks: places where
    // one paragraph continues the line of the one before, and which are no characters of the box's text.
    // A key in such a line then costs about what it costs in a short one; shorter paragraphs would only make
    // pasting slower.
    static constexpr int longLine = 2048;

    explicit MultiLineBox(QWidget *parent);
    Text text() const;
    void setText(const Text &text);
    void appendText(const Text &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    // Copies, cuts and drags carry the selected text with LF line breaks and nothing for a soft break.
    QMimeData *createMimeDataFromSelection() const override;

private:
    QString documentText(const Text &text) const;
    // The box's text from raw document text (as QTextDocument and QTextCursor give it) that starts in block.
    Text fromDocument(QStringView raw, QTextBlock block) const;
    // Puts text in at the cursor, in place of its selection, as one edit: long lines split by soft breaks.
    void insert(QTextCursor cursor, const Text &text);
    // Text about to enter the box: a U+2028 in it makes every U+2028 of the box stand for itself.
    void admit(QStringView incoming);

    bool m_literalSeparators = false;
};

} // namespace qm::ui
