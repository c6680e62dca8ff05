// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace qm;

class tst_Text : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void concat();
    void bytes();
    void intToText_data();
    void intToText();
    void textToInt_data();
    void textToInt();
    void splitLines_data();
    void splitLines();
    void randomSequence();
    void randomBounds_data();
    void randomBounds();
};

void tst_Text::concat()
{
    QCOMPARE(concatText({u"", u""}), Text());
    QCOMPARE(concatText({u"a", u"", u"b"}), u"ab"_s);
    QCOMPARE(concatBytes({"", ""}), Bytes());
    QCOMPARE(concatBytes({"a", "", QByteArrayView("\0b", 2)}), Bytes("a\0b", 3));
}

void tst_Text::bytes()
{
    // Exported scripts are UTF-8 without a byte-order mark.
    QCOMPARE(textToBytes(u"写入"_s), Bytes("\xE5\x86\x99\xE5\x85\xA5"));
    QCOMPARE(textToBytes({}), Bytes());
    QCOMPARE(bytesToText(Bytes("ab\0cd", 5)), u"ab"_s);
    QCOMPARE(bytesToText(Bytes("\0cd", 3)), Text());
    QCOMPARE(bytesToText(textToBytes(u"<minecraft:egg>\r\n写入"_s)), u"<minecraft:egg>\r\n写入"_s);
    // A box that starts with U+FEFF exports a byte-order mark; read back, the mark is still there.
    QCOMPARE(textToBytes(u"\uFEFFa"_s), Bytes("\xEF\xBB\xBF"
                                              "a"));
    QCOMPARE(bytesToText(Bytes("\xEF\xBB\xBF"
                               "a")),
             u"\uFEFFa"_s);
    QCOMPARE(bytesToText(Bytes("\xEF\xBB\xBF\xEF\xBB\xBF")), u"\uFEFF\uFEFF"_s);
    // A sequence cut short at the end is a replacement character, as anywhere else.
    QCOMPARE(bytesToText(Bytes("a\xC5")), u"a\uFFFD"_s);
}

void tst_Text::intToText_data()
{
    QTest::addColumn<qint32>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0 << u"0"_s;
    QTest::newRow("negative") << -5 << u"-5"_s;
    QTest::newRow("no separators") << 32768 << u"32768"_s;
    QTest::newRow("largest") << 2147483647 << u"2147483647"_s;
}

void tst_Text::intToText()
{
    QFETCH(qint32, value);
    QFETCH(QString, text);
    QCOMPARE(qm::intToText(value), text);
}

void tst_Text::textToInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint32>("value");
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("blank then digits then junk") << u" 12x"_s << 12;
    QTest::newRow("negative") << u"-7"_s << -7;
    QTest::newRow("plus") << u"+31"_s << 31;
    QTest::newRow("no digits") << u"abc"_s << 0;
    QTest::newRow("full-width digits") << u"１２３"_s << 123;
    QTest::newRow("ideographic space and full-width minus") << u"\u3000－４"_s << -4;
    QTest::newRow("tab and newline are blanks") << u"\t\r\n9"_s << 9;
    QTest::newRow("sign without digits") << u"-"_s << 0;
    QTest::newRow("saturates high") << u"99999999999"_s << 2147483647;
    QTest::newRow("saturates low") << u"-99999999999"_s << qint32(-2147483647 - 1);
}

void tst_Text::textToInt()
{
    QFETCH(QString, text);
    QFETCH(qint32, value);
    QCOMPARE(qm::textToInt(text), value);
}

void tst_Text::splitLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << QString() << QStringList{};
    QTest::newRow("one") << u"a"_s << QStringList{u"a"_s};
    QTest::newRow("two") << u"a\r\nb"_s << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("trailing break adds nothing") << u"a\r\nb\r\n"_s << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("empty middle line") << u"a\r\n\r\nb"_s << QStringList{u"a"_s, QString(), u"b"_s};
    QTest::newRow("one break") << u"\r\n"_s << QStringList{QString()};
    QTest::newRow("two breaks") << u"\r\n\r\n"_s << QStringList{QString(), QString()};
    QTest::newRow("lone LF is a character") << u"a\nb"_s << QStringList{u"a\nb"_s};
    QTest::newRow("lone CR is a character") << u"a\rb\r\n"_s << QStringList{u"a\rb"_s};
    QTest::newRow("CR CR LF") << u"a\r\r\nb"_s << QStringList{u"a\r"_s, u"b"_s};
    QTest::newRow("Chinese ids") << u"石头\r\n泥土"_s << QStringList{u"石头"_s, u"泥土"_s};
}

void tst_Text::splitLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(qm::splitLines(text), lines);
}

void tst_Text::randomSequence()
{
    RandomGenerator random;
    QCOMPARE(random.randomInt(1, 2147483647), 42);
    QCOMPARE(random.randomInt(1, 2147483647), 18468);
    QCOMPARE(random.randomInt(1, 2147483647), 6335);
    // An independent generator starts the same sequence: nothing seeds it.
    RandomGenerator other;
    QCOMPARE(other.randomInt(1, 2147483647), 42);
}

void tst_Text::randomBounds_data()
{
    QTest::addColumn<qint32>("lo");
    QTest::addColumn<qint32>("hi");
    QTest::addColumn<qint32>("first");
    // The first raw draw is 41.
    QTest::newRow("equal bounds draw nothing") << 7 << 7 << 7;
    QTest::newRow("swapped") << 10 << 0 << 41 % 11;
    QTest::newRow("negative taken as zero") << -5 << 3 << 41 % 4;
    QTest::newRow("full range") << 0 << 2147483647 << 41;
    QTest::newRow("narrow") << 100 << 104 << 100 + 41 % 5;
}

void tst_Text::randomBounds()
{
    QFETCH(qint32, lo);
    QFETCH(qint32, hi);
    QFETCH(qint32, first);
    RandomGenerator random;
    QCOMPARE(random.randomInt(lo, hi), first);
    // Equal bounds must not have advanced the generator.
    if (lo == hi)
        QCOMPARE(random.randomInt(1, 2147483647), 42);
}

QTEST_GUILESS_MAIN(tst_Text)
#include "tst_text.moc"
