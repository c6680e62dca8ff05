// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/text.h"

#include <QPlainTextEdit>
#include <QTextBlock>

namespace qm::ui {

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
