// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/caption_breaks.h"
#include "ui/form_window.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace qm::ui;

class tst_Captions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void noLoneCharacter_data();
    void noLoneCharacter();
};

void tst_Captions::initTestCase()
{
    QApplication::setFont(FormWindow::defaultFont());
}

void tst_Captions::noLoneCharacter_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("widest"); // the widest line that fits: the width is this text's, and a little more
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("the last character goes down with the one before")
        << u"石英磨具删除配方"_s << u"石英磨具删除配"_s << QStringList{u"石英磨具删除"_s, u"配方"_s};
    QTest::newRow("brackets and Latin letters in the line above")
        << u"添加(删除)锇压缩机配方"_s << u"添加(删除)锇压缩机配"_s << QStringList{u"添加(删除)锇压缩机"_s, u"配方"_s};
    QTest::newRow("only the last line moves")
        << u"一二三四五六七"_s << u"一二三"_s << QStringList{u"一二三"_s, u"四五"_s, u"六七"_s};
    QTest::newRow("every paragraph on its own")
        << u"石英磨具删除配方\n太阳能中子活化器"_s << u"石英磨具删除配"_s
        << QStringList{u"石英磨具删除"_s, u"配方"_s, u"太阳能中子活"_s, u"化器"_s};
    // Latin text breaks between words: the last word goes down whole.
    QTest::newRow("a word goes down whole")
        << u"remove tool x"_s << u"remove tool"_s << QStringList{u"remove "_s, u"tool x"_s};
    QTest::newRow("one line, as it is") << u"石英磨具删除配方"_s << u"石英磨具删除配方"_s
                                        << QStringList{u"石英磨具删除配方"_s};
    QTest::newRow("a paragraph of one character, as written")
        << u"限制合成\n物"_s << u"限制合成"_s << QStringList{u"限制合成"_s, u"物"_s};
    QTest::newRow("a wrapped line of two, as it is")
        << u"石英磨具删除配方"_s << u"石英磨具删"_s << QStringList{u"石英磨具删"_s, u"除配方"_s};
    // The line above would keep one character: nothing helps.
    QTest::newRow("too narrow to help") << u"一二三"_s << u"一二"_s << QStringList{u"一二"_s, u"三"_s};
    QTest::newRow("a trailing line break")
        << u"石英磨具删除配方\n "_s << u"石英磨具删除配"_s << QStringList{u"石英磨具删除"_s, u"配方"_s, u" "_s};
}

void tst_Captions::noLoneCharacter()
{
    QFETCH(QString, caption);
    QFETCH(QString, widest);
    QFETCH(QStringList, lines);
    const QFont font = QApplication::font();
    const int width = int(std::ceil(QFontMetricsF(font).horizontalAdvance(widest))) + 1;
    const QString shown = withoutLoneCharacters(caption, font, width);
    // The same text; at most a line break added.
    QCOMPARE(QString(shown).remove(u'\n'), QString(caption).remove(u'\n'));
    QCOMPARE(wrappedLines(shown, font, width), lines);
    // The painter's own wrapping takes as many lines for it as for the caption: nothing else moved.
    const int flags = Qt::AlignLeft | Qt::TextWordWrap;
    const QFontMetrics metrics(font);
    QCOMPARE(metrics.boundingRect(QRect(0, 0, width, 10000), flags, shown).height(),
             metrics.boundingRect(QRect(0, 0, width, 10000), flags, caption).height());
}

QTEST_MAIN(tst_Captions)
#include "tst_captions.moc"
