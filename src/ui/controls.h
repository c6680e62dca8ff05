// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/form.h"
#include "core/text.h"

#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QWidget>

class QValidator;

namespace qm::ui {

// One of the program's PNG pictures (":/quillmere/NAME.png"), read with Qt's own PNG reader alone.
QImage picture(const QString &resource);

// The sizes title bars and task bars show an icon in, and where the picture drawn in such a size is kept
// (":/quillmere/icons/NAME-16.png"; tools/logo/icon_sizes.sh draws them).
inline constexpr int iconSides[] = {16, 24, 32, 48, 64};
QString pictureInSize(const QString &resource, int side);

// A window icon from one of the program's PNG pictures, made from its pictures in the title-bar sizes: the full
// picture is not decoded or handed to the window manager. The windows keep theirs (SessionWindows::icon).
QIcon pictureIcon(const QString &resource);

// The largest font, from the given one down to 7 points, in which text fits the area when wrapped.
QFont fittingFont(const QFont &font, const QString &text, QSize area, int flags);

// How captions are drawn: labels left-aligned, button captions centred, both word-wrapped.
inline constexpr int labelTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
inline constexpr int buttonTextFlags = Qt::AlignCenter | Qt::TextWordWrap;
// A caption's text as it is drawn: LF line breaks, a trailing line break keeping its empty last line.
QString displayedCaption(const Text &text);
// The area a button's caption is drawn in.
QRect buttonCaptionArea(const QPushButton &button);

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
    // Each line too long for the label is shortened in the middle instead of wrapped; the whole caption is then
    // the tooltip, which the label shows under the pointer.
    void shortenLines();
    // The caption's lines as they are drawn at the widget's size.
    QStringList shownLines() const;
    // The height the caption needs at the widget's width.
    int neededHeight() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The caption as it is drawn: shortened where it is to be.
    QString drawn() const;
    void shorten();

    QString m_caption;
    QString m_drawn;
    bool m_shortens = false;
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

// What a number box lets the user type (IntegerBox, NumberBox): a number, or the start of one; none for any other.
QValidator *numberValidator(ControlFlags flags, QObject *parent);

} // namespace qm::ui
