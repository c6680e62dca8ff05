// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/multi_line_box.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>

using namespace Qt::StringLiterals;
using namespace qm::ui;

namespace {

constexpr int longLine = MultiLineBox::longLine;

// A line over three times as long as the box keeps in one paragraph, in which every position differs from its
// neighbours.
const QString stones = u"<minecraft:stone>,"_s.repeated(3 * longLine / 18 + 5);

// The ways text gets into a box.
enum class Route { Set, Appended, Pasted, Committed };

// The position in the box's document that lies the given number of positions after the start of the second
// paragraph, where a long first line goes on.
int secondParagraph(const MultiLineBox &box, int offset)
{
    return box.document()->findBlockByNumber(1).position() + offset;
}

void placeCursor(MultiLineBox &box, int anchor, int position)
{
    QTextCursor cursor = box.textCursor();
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    box.setTextCursor(cursor);
}

} // namespace

Q_DECLARE_METATYPE(Route)

class tst_Controls : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pasteKeepsTheText_data();
    void pasteKeepsTheText();
    void longLinesKeepTheText_data();
    void longLinesKeepTheText();
    void keysAtASoftBreak_data();
    void keysAtASoftBreak();
    void copyAcrossASoftBreak_data();
    void copyAcrossASoftBreak();
    void replacingALongLine_data();
    void replacingALongLine();
};

void tst_Controls::pasteKeepsTheText_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("html"); // a rich copy of the same text, which must be ignored
    QTest::addColumn<QString>("text");
    QTest::newRow("CR LF list") << QString() << u"minecraft:stone\r\nminecraft:dirt\r\n"_s << QString()
                                << u"minecraft:stone\r\nminecraft:dirt\r\n"_s;
    QTest::newRow("line feeds become CR LF") << QString() << u"a\nb"_s << QString() << u"a\r\nb"_s;
    QTest::newRow("behind the text") << u"石头\r\n"_s << u"泥土 <x>"_s << QString() << u"石头\r\n泥土 <x>"_s;
    QTest::newRow("plain text of a rich copy")
        << QString() << u"<b>a</b>\r\nb"_s << u"<b>bold</b>"_s << u"<b>a</b>\r\nb"_s;
}

void tst_Controls::pasteKeepsTheText()
{
    QFETCH(QString, before);
    QFETCH(QString, pasted);
    QFETCH(QString, html);
    QFETCH(QString, text);
    MultiLineBox box(nullptr);
    box.setText(before);
    box.moveCursor(QTextCursor::End);
    auto *data = new QMimeData;
    data->setText(pasted);
    if (!html.isEmpty())
        data->setHtml(html);
    QApplication::clipboard()->setMimeData(data);
    box.paste();
    QCOMPARE(box.text(), text);
}

void tst_Controls::longLinesKeepTheText_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("text");
    const QList<std::pair<const char *, Route>> routes = {
        {"set", Route::Set}, {"appended", Route::Appended}, {"pasted", Route::Pasted}, {"committed", Route::Committed}};
    const QString quarterLines = QString(u"x"_s.repeated(longLine / 4) + u"\r\n"_s).repeated(64);
    const QList<std::tuple<const char *, QString, QString>> inputs = {
        {"one long line", stones, stones},
        {"between short ones", u"a\r\n"_s + stones + u"\r\nb\r\n"_s, u"a\r\n"_s + stones + u"\r\nb\r\n"_s},
        {"ending with CR LF", stones + u"\r\n"_s, stones + u"\r\n"_s},
        {"empty lines", u"\r\n\r\n"_s + stones + u"\r\n\r\n\r\n"_s + stones,
         u"\r\n\r\n"_s + stones + u"\r\n\r\n\r\n"_s + stones},
        {"lone line feed", stones + u"\n"_s + stones, stones + u"\r\n"_s + stones},
        {"literal U+2028", stones + u"\u2028"_s + stones + u"\r\n"_s + stones,
         stones + u"\u2028"_s + stones + u"\r\n"_s + stones},
        // A character outside the BMP every seven positions, a combining accent every three.
        {"Chinese", u"石头，泥土\U00020000"_s.repeated(longLine), u"石头，泥土\U00020000"_s.repeated(longLine)},
        {"combining marks", u"ae\u0301"_s.repeated(longLine), u"ae\u0301"_s.repeated(longLine)},
        {"many lines, none long", quarterLines, quarterLines},
    };
    for (const auto &[route, how] : routes) {
        for (const auto &[name, input, text] : inputs)
            QTest::addRow("%s, %s", route, name) << how << input << text;
    }
}

void tst_Controls::longLinesKeepTheText()
{
    QFETCH(Route, route);
    QFETCH(QString, input);
    QFETCH(QString, text);
    MultiLineBox box(nullptr);
    // Text already in the box: packed short lines and a long line that the new text goes on with.
    const QString before = route == Route::Set ? QString() : u"a\r\nb\r\nc\r\n"_s + stones;
    box.setText(before);
    box.moveCursor(QTextCursor::End);
    switch (route) {
    case Route::Set:
        box.setText(input);
        break;
    case Route::Appended:
        box.appendText(input);
        break;
    case Route::Pasted:
        QApplication::clipboard()->setText(input);
        box.paste();
        break;
    case Route::Committed: {
        QInputMethodEvent commit;
        commit.setCommitString(input);
        QApplication::sendEvent(&box, &commit);
        break;
    }
    }
    QCOMPARE(box.text(), before + text);
    // Short paragraphs, none of which starts inside a character.
    for (QTextBlock block = box.document()->firstBlock(); block.isValid(); block = block.next()) {
        QVERIFY(block.length() <= 2 * longLine + 1);
        QVERIFY(block.text().isEmpty() || !(block.text()[0].isLowSurrogate() || block.text()[0].isMark()));
    }
    if (route == Route::Pasted || route == Route::Committed) {
        box.undo();
        QCOMPARE(box.text(), before);
        box.redo();
        QCOMPARE(box.text(), before + text);
    }
}

void tst_Controls::keysAtASoftBreak_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("at"); // from the start of the second paragraph
    QTest::addColumn<QString>("text");
    const QString deleted = stones.left(longLine - 1) + stones.mid(longLine);
    const QString kept = stones.left(longLine) + stones.mid(longLine + 1);
    const QString broken = stones.left(longLine) + u"\r\n"_s + stones.mid(longLine);
    QTest::newRow("Backspace after a soft break") << int(Qt::Key_Backspace) << 0 << deleted;
    QTest::newRow("Backspace before a soft break") << int(Qt::Key_Backspace) << -1 << deleted;
    QTest::newRow("Delete before a soft break") << int(Qt::Key_Delete) << -1 << kept;
    QTest::newRow("Delete after a soft break") << int(Qt::Key_Delete) << 0 << kept;
    QTest::newRow("Enter after a soft break") << int(Qt::Key_Return) << 0 << broken;
    QTest::newRow("Enter before a soft break") << int(Qt::Key_Return) << -1 << broken;
    QTest::newRow("Enter inside a long line")
        << int(Qt::Key_Return) << 5 << stones.left(longLine + 5) + u"\r\n"_s + stones.mid(longLine + 5);
    QTest::newRow("typing after a soft break")
        << int(Qt::Key_X) << 0 << stones.left(longLine) + u"x"_s + stones.mid(longLine);
}

void tst_Controls::keysAtASoftBreak()
{
    QFETCH(int, key);
    QFETCH(int, at);
    QFETCH(QString, text);
    MultiLineBox box(nullptr);
    box.setText(stones);
    placeCursor(box, secondParagraph(box, at), secondParagraph(box, at));
    QTest::keyClick(&box, Qt::Key(key));
    QCOMPARE(box.text(), text);
    box.undo();
    QCOMPARE(box.text(), stones);
    box.redo();
    QCOMPARE(box.text(), text);
}

void tst_Controls::copyAcrossASoftBreak_data()
{
    QTest::addColumn<int>("anchor");   // from the start of the second paragraph
    QTest::addColumn<int>("position"); // at most the end of the text
    QTest::addColumn<QString>("copied");
    QTest::newRow("across a soft break") << -3 << 2 << stones.mid(longLine - 2, 4);
    QTest::newRow("backwards across a soft break") << 2 << -3 << stones.mid(longLine - 2, 4);
    QTest::newRow("across soft and real breaks") << -3 << 4 * longLine << stones.mid(longLine - 2) + u"\nb"_s;
}

void tst_Controls::copyAcrossASoftBreak()
{
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(QString, copied);
    MultiLineBox box(nullptr);
    const QString text = stones + u"\r\nb"_s;
    box.setText(text);
    placeCursor(box, secondParagraph(box, anchor),
                qMin(secondParagraph(box, position), int(box.document()->characterCount()) - 1));
    box.copy();
    QCOMPARE(QApplication::clipboard()->text(), copied);
    box.cut();
    QCOMPARE(QApplication::clipboard()->text(), copied);
    box.paste();
    QCOMPARE(box.text(), text);
}

void tst_Controls::replacingALongLine_data()
{
    QTest::addColumn<bool>("emptied"); // by the user, before new text comes in
    QTest::addColumn<bool>("set");     // or appended
    QTest::newRow("set") << false << true;
    QTest::newRow("emptied, then set") << true << true;
    QTest::newRow("emptied, then appended") << true << false;
}

void tst_Controls::replacingALongLine()
{
    QFETCH(bool, emptied);
    QFETCH(bool, set);
    MultiLineBox box(nullptr);
    box.setText(stones + u"\r\n"_s + stones);
    box.moveCursor(QTextCursor::End);
    if (emptied) {
        box.selectAll();
        QTest::keyClick(&box, Qt::Key_Delete);
        QCOMPARE(box.text(), QString());
    }
    const QString text = u"a\r\n"_s + stones + u"\r\nb"_s;
    if (set)
        box.setText(text);
    else
        box.appendText(text);
    QCOMPARE(box.text(), text);
}

QTEST_MAIN(tst_Controls)
#include "tst_controls.moc"
