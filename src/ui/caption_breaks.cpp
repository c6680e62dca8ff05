// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/caption_breaks.h"

#include <QTextBoundaryFinder>
#include <QTextLayout>

namespace qm::ui {

namespace {

struct Line
{
    qsizetype start;
    qsizetype length;
};

// The caption's lines, laid out as QPainter::drawText lays out Qt::TextWordWrap text: one layout, its line
// breaks as line separators, every line as wide as the rectangle.
QList<Line> layOut(const QString &caption, const QFont &font, int width)
{
    QString text = caption;
    text.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QList<Line> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(qMax(0, width));
        lines.append({line.textStart(), line.textLength()});
    }
    layout.endLayout();
    return lines;
}

// Characters a reader sees on the line: graphemes other than blanks and line breaks.
int visibleCharacters(QStringView line)
{
    int count = 0;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, line.data(), int(line.size()));
    for (qsizetype start = 0, end = graphemes.toNextBoundary(); end > 0;
         start = end, end = graphemes.toNextBoundary()) {
        if (!line.sliced(start, end - start).trimmed().isEmpty())
            ++count;
    }
    return count;
}

// Whether the paragraph goes on after the line, or the line ends a paragraph of the caption.
bool endsParagraph(const QString &caption, const Line &line)
{
    const qsizetype end = line.start + line.length;
    return end >= caption.size() || caption[end - 1] == u'\n';
}

} // namespace

QStringList wrappedLines(const QString &caption, const QFont &font, int width)
{
    QStringList result;
    for (const Line &line : layOut(caption, font, width)) {
        QString text = caption.mid(line.start, line.length);
        if (text.endsWith(u'\n'))
            text.chop(1);
        result.append(text);
    }
    return result;
}

QString withoutLoneCharacters(const QString &caption, const QFont &font, int width)
{
    const QList<Line> lines = layOut(caption, font, width);
    QString result = caption;
    // From the last line up, so that a break put in leaves the places of the lines above as they are.
    for (qsizetype i = lines.size() - 1; i > 0; --i) {
        const Line &line = lines[i];
        const Line &before = lines[i - 1];
        if (!endsParagraph(caption, line) || endsParagraph(caption, before)
            || visibleCharacters(QStringView(caption).sliced(line.start, line.length)) != 1)
            continue;
        // The last place in the line before where it may break and still keep two characters.
        const QStringView previous = QStringView(caption).sliced(before.start, before.length);
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, previous.data(), int(previous.size()));
        breaks.toEnd();
        qsizetype at = -1;
        for (qsizetype place = breaks.toPreviousBoundary(); place > 0; place = breaks.toPreviousBoundary()) {
            if (visibleCharacters(previous.first(place)) < 2)
                break;
            if (visibleCharacters(previous.sliced(place)) > 0) {
                at = place;
                break;
            }
        }
        if (at < 0)
            continue;
        // Blanks at the break are left to end the line above, as wrapping leaves them.
        const qsizetype breakAt = before.start + at;
        QString candidate = result;
        candidate.insert(breakAt, u'\n');
        if (layOut(candidate, font, width).size() == lines.size())
            result = candidate;
    }
    return result;
}

} // namespace qm::ui
