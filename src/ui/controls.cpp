// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls.h"

#include "ui/caption_breaks.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QStyleOptionButton>
#include <QStylePainter>

using namespace Qt::StringLiterals;

namespace qm::ui {

namespace {

constexpr int labelFlags = labelTextFlags;
constexpr int buttonFlags = buttonTextFlags;

QString displayed(const Text &text)
{
    return displayedCaption(text);
}

QRect neededRect(const QFont &font, const QString &text, int width, int flags)
{
    return QFontMetrics(font).boundingRect(QRect(0, 0, width, 100000), flags, text);
}

} // namespace

QString displayedCaption(const Text &text)
{
    QString lines = toLf(text);
    if (lines.endsWith(u'\n'))
        lines += u' ';
    return lines;
}

QImage picture(const QString &resource)
{
    // Qt's own PNG reader: letting it guess would first load every image plugin to ask whether it reads PNG.
    QImageReader reader(resource, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QString pictureInSize(const QString &resource, int side)
{
    const qsizetype slash = resource.lastIndexOf(u'/');
    QString name = resource.mid(slash + 1);
    name.chop(4); // ".png"
    return u"%1/icons/%2-%3.png"_s.arg(resource.left(slash), name, QString::number(side));
}

QIcon pictureIcon(const QString &resource)
{
    // Each size is a small picture of its own, drawn beforehand; the full picture is decoded and scaled only for
    // a size that has none.
    QIcon icon;
    QImage full;
    for (int side : iconSides) {
        QImage sized = picture(pictureInSize(resource, side));
        if (sized.isNull()) {
            if (full.isNull())
                full = picture(resource);
            sized = full.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        icon.addPixmap(QPixmap::fromImage(std::move(sized)));
    }
    return icon;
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
        m_shown = withoutLoneCharacters(text, m_fitted, area.width());
        m_base = base;
        m_area = area;
        m_known = true;
    }
    return m_fitted;
}

QStringList FittedFont::shownLines() const
{
    return wrappedLines(m_shown, m_fitted, m_area.width());
}

CaptionLabel::CaptionLabel(const Text &text, QWidget *parent)
    : QWidget(parent)
    , m_caption(displayed(text))
    , m_drawn(m_caption)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CaptionLabel::setCaption(const Text &text)
{
    m_caption = displayed(text);
    shorten();
}

void CaptionLabel::shortenLines()
{
    m_shortens = true;
    // The tooltip needs the pointer.
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    shorten();
}

void CaptionLabel::shorten()
{
    m_drawn = m_caption;
    if (m_shortens) {
        const QFontMetrics metrics(font());
        QStringList lines = m_caption.split(u'\n');
        // A little room to spare: the wrapped layout that draws the line measures it a pixel wider at times.
        const int room = std::max(1, width() - metrics.averageCharWidth());
        for (QString &line : lines)
            line = metrics.elidedText(line, Qt::ElideMiddle, room);
        m_drawn = lines.join(u'\n');
        setToolTip(m_drawn == m_caption ? QString() : m_caption);
    }
    m_font.forget();
    update();
}

QString CaptionLabel::drawn() const
{
    return m_drawn;
}

void CaptionLabel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_shortens)
        shorten();
}

QStringList CaptionLabel::shownLines() const
{
    m_font.font(font(), drawn(), size(), labelFlags);
    return m_font.shownLines();
}

int CaptionLabel::neededHeight() const
{
    return neededRect(font(), drawn(), width(), labelFlags).height();
}

void CaptionLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(m_font.font(font(), drawn(), size(), labelFlags));
    style()->drawItemText(&painter, rect(), labelFlags, palette(), isEnabled(), m_font.shown(), QPalette::WindowText);
}

CaptionButton::CaptionButton(const Text &caption, QWidget *parent)
    : QPushButton(parent)
    , m_caption(displayed(caption))
{
    setAutoDefault(false);
    setDefault(false);
    setAccessibleName(toLf(caption).trimmed());
}

void CaptionButton::setCaption(const Text &caption)
{
    m_caption = displayed(caption);
    setAccessibleName(toLf(caption).trimmed());
    m_font.forget();
    update();
}

QRect buttonCaptionArea(const QPushButton &button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.features = QStyleOptionButton::None;
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).adjusted(1, 0, -1, 0);
}

QRect CaptionButton::captionArea(const QStyleOptionButton &option) const
{
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).adjusted(1, 0, -1, 0);
}

QStringList CaptionButton::shownLines() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    m_font.font(font(), m_caption, captionArea(option).size(), buttonFlags);
    return m_font.shownLines();
}

void CaptionButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect area = captionArea(option);
    painter.setFont(m_font.font(font(), m_caption, area.size(), buttonFlags));
    style()->drawItemText(&painter, area, buttonFlags, palette(), isEnabled(), m_font.shown(), QPalette::ButtonText);
}

QValidator *numberValidator(ControlFlags flags, QObject *parent)
{
    if (flags.testFlag(ControlFlag::IntegerBox))
        return new QRegularExpressionValidator(QRegularExpression(u"[+-]?(\\d*|0[xX][0-9A-Fa-f]*)"_s), parent);
    if (flags.testFlag(ControlFlag::NumberBox))
        return new QRegularExpressionValidator(QRegularExpression(u"[+-]?\\d*\\.?\\d*"_s), parent);
    return nullptr;
}

} // namespace qm::ui
