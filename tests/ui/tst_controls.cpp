// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace qm::ui;

class tst_Controls : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pasteKeepsTheText_data();
    void pasteKeepsTheText();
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

QTEST_MAIN(tst_Controls)
#include "tst_controls.moc"
