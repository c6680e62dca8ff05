// SPDX-License-Identifier: GPL-3.0-or-later
// What a typed text becomes in its place in a statement: inside a bracket, inside a string of the fusion
// document, as a number.
#include "check/check.h"
#include "core/statement.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace qm;

class tst_TypedTexts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void bracketBody_data();
    void bracketBody();
    void jsonStringBody_data();
    void jsonStringBody();
    void zenStringAsTyped_data();
    void zenStringAsTyped();
    void numbers_data();
    void numbers();
};

void tst_TypedTexts::bracketBody_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kind"); // the kind the statement writes before the box: "<gas:" + body + ">"
    QTest::addColumn<QString>("body");
    QTest::newRow("an id") << u"minecraft:stone"_s << QString() << u"minecraft:stone"_s;
    QTest::newRow("an ore name in brackets") << u"<ore:ingotIron>"_s << QString() << u"ore:ingotIron"_s;
    QTest::newRow("blanks around the brackets") << u" <minecraft:stone:1> "_s << QString() << u"minecraft:stone:1"_s;
    QTest::newRow("blanks inside the brackets stay") << u"< minecraft:stone >"_s << QString() << u" minecraft:stone "_s;
    QTest::newRow("blanks without brackets stay") << u" minecraft:stone "_s << QString() << u" minecraft:stone "_s;
    QTest::newRow("one pair only") << u"<<minecraft:stone>>"_s << QString() << u"<minecraft:stone>"_s;
    QTest::newRow("an opening bracket alone") << u"<minecraft:stone"_s << QString() << u"<minecraft:stone"_s;
    QTest::newRow("a closing bracket alone") << u"minecraft:stone>"_s << QString() << u"minecraft:stone>"_s;
    QTest::newRow("an empty bracket") << u"<>"_s << QString() << QString();
    QTest::newRow("a lone bracket") << u"<"_s << QString() << u"<"_s;
    QTest::newRow("empty") << QString() << QString() << QString();
    QTest::newRow("either of two") << u"<a:b>|<c:d>"_s << QString() << u"a:b>|<c:d"_s;
    QTest::newRow("a gas in a gas bracket") << u"<gas:hydrogen>"_s << u"gas"_s << u"hydrogen"_s;
    QTest::newRow("a gas's name in brackets") << u"<hydrogen>"_s << u"gas"_s << u"hydrogen"_s;
    QTest::newRow("a liquid in a liquid bracket") << u"<liquid:water>"_s << u"liquid"_s << u"water"_s;
    QTest::newRow("an item in a gas bracket keeps its kind") << u"<liquid:water>"_s << u"gas"_s << u"liquid:water"_s;
    QTest::newRow("the kind typed without brackets stays") << u"gas:hydrogen"_s << u"gas"_s << u"gas:hydrogen"_s;
    QTest::newRow("the kind twice in brackets: once taken off")
        << u"<gas:gas:hydrogen>"_s << u"gas"_s << u"gas:hydrogen"_s;
    QTest::newRow("a kind that only begins alike") << u"<gasoline>"_s << u"gas"_s << u"gasoline"_s;
    QTest::newRow("the kind in another case") << u"<Gas:hydrogen>"_s << u"gas"_s << u"Gas:hydrogen"_s;
    QTest::newRow("an entity") << u"<entity:minecraft:zombie>"_s << u"entity"_s << u"minecraft:zombie"_s;
}

void tst_TypedTexts::bracketBody()
{
    QFETCH(QString, typed);
    QFETCH(QString, kind);
    QFETCH(QString, body);
    QCOMPARE(qm::bracketBody(typed, kind), body);
}

void tst_TypedTexts::jsonStringBody_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("body");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("an id") << u"minecraft:ice"_s << u"minecraft:ice"_s;
    QTest::newRow("a quote") << u"a\"b"_s << u"a\\\"b"_s;
    QTest::newRow("quotes around") << u"\"a\""_s << u"\\\"a\\\""_s;
    QTest::newRow("a quote escaped by hand stays") << u"a\\\"b"_s << u"a\\\"b"_s;
    QTest::newRow("an escape the reader takes stays") << u"C:\\path\\to\\x"_s << u"C:\\path\\to\\x"_s;
    QTest::newRow("a backslash before the closing quote") << u"a\\"_s << u"a\\\\"_s;
    QTest::newRow("two backslashes stay") << u"a\\\\"_s << u"a\\\\"_s;
    QTest::newRow("three: the last one escaped") << u"a\\\\\\"_s << u"a\\\\\\\\"_s;
    QTest::newRow("a unicode escape stays") << u"\\u00e9"_s << u"\\u00e9"_s;
    QTest::newRow("a unicode escape short of digits") << u"\\u12"_s << u"\\\\u12"_s;
    QTest::newRow("a unicode escape with a letter that is no digit") << u"\\u12g4"_s << u"\\\\u12g4"_s;
    QTest::newRow("Chinese and emoji as they are") << u"石头😀"_s << u"石头😀"_s;
    QTest::newRow("a document in a string") << u"\"},{\"mode\":\"REMOVE"_s << u"\\\"},{\\\"mode\\\":\\\"REMOVE"_s;
}

void tst_TypedTexts::jsonStringBody()
{
    QFETCH(QString, typed);
    QFETCH(QString, body);
    QCOMPARE(qm::jsonStringBody(typed), body);
    // The string ends where the document ends it, whatever was typed.
    const QString document = u"[{\"result\":\""_s + body + u"\",\"energy\":1}]"_s;
    QCOMPARE(check::checkFusionDocument(textToBytes(document)).size(), 0);
}

void tst_TypedTexts::zenStringAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("quote");
    QTest::addColumn<QString>("body");
    // What loaded before it was escaped is written as it was.
    QTest::newRow("an id") << u"minecraft:ice"_s << u"'"_s << u"minecraft:ice"_s;
    QTest::newRow("the other quote") << u"say \"hi\""_s << u"'"_s << u"say \"hi\""_s;
    QTest::newRow("an apostrophe between double quotes") << u"it's"_s << u"\""_s << u"it's"_s;
    QTest::newRow("an escape the game reads") << u"a\\tb"_s << u"'"_s << u"a\\tb"_s;
    QTest::newRow("a quote escaped by hand") << u"it\\'s"_s << u"'"_s << u"it\\'s"_s;
    QTest::newRow("a unicode escape") << u"\\u00e9"_s << u"'"_s << u"\\u00e9"_s;
    QTest::newRow("Chinese and emoji") << u"阶段 一😀"_s << u"'"_s << u"阶段 一😀"_s;
    // What did not load is written to read back as typed, every character of it.
    QTest::newRow("its own quote") << u"it's"_s << u"'"_s << u"it\\'s"_s;
    QTest::newRow("its own quote and the other") << u"it's \"x\""_s << u"'"_s << u"it\\'s \\\"x\\\""_s;
    QTest::newRow("a path: even its valid escapes read back as typed")
        << u"C:\\path\\to\\x"_s << u"'"_s << u"C:\\\\path\\\\to\\\\x"_s;
    QTest::newRow("a backslash before the closing quote") << u"a\\"_s << u"\""_s << u"a\\\\"_s;
    QTest::newRow("a unicode escape short of digits") << u"\\u12"_s << u"'"_s << u"\\\\u12"_s;
}

void tst_TypedTexts::zenStringAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, quote);
    QFETCH(QString, body);
    QCOMPARE(qm::zenStringAsTyped(typed, quote.front()), body);
    // The literal ends where the statement ends it, and the check reads it.
    const QString script = u"print("_s + quote + body + quote + u");\r\n"_s;
    QCOMPARE(check::checkScript(textToBytes(script)).size(), 0);
}

void tst_TypedTexts::numbers_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("count");    // a whole number, not negative: intBox
    QTest::addColumn<bool>("integer");  // a whole number: signedIntBox, a method's int
    QTest::addColumn<bool>("decimal");  // not negative: numberBox
    QTest::addColumn<bool>("signedDecimal"); // a method's float
    QTest::newRow("digits") << u"42"_s << true << true << true << true;
    QTest::newRow("zero") << u"0"_s << true << true << true << true;
    QTest::newRow("leading zeros: the game reads 0, then 07") << u"007"_s << false << false << false << false;
    QTest::newRow("a zero before the point") << u"0.25"_s << false << false << true << true;
    QTest::newRow("two zeros before the point") << u"00.25"_s << false << false << false << false;
    QTest::newRow("zeros after the point") << u"1.00"_s << false << false << true << true;
    QTest::newRow("blanks around") << u" 42\t"_s << true << true << true << true;
    QTest::newRow("empty") << QString() << false << false << false << false;
    QTest::newRow("blanks") << u"  "_s << false << false << false << false;
    QTest::newRow("a space inside") << u"1 000"_s << false << false << false << false;
    QTest::newRow("negative") << u"-1"_s << false << true << false << true;
    QTest::newRow("a minus alone") << u"-"_s << false << false << false << false;
    QTest::newRow("a minus and a space") << u"- 1"_s << false << false << false << false;
    QTest::newRow("plus") << u"+1"_s << false << false << false << false;
    QTest::newRow("a decimal") << u"0.5"_s << false << false << true << true;
    QTest::newRow("a point first") << u".5"_s << false << false << false << false;
    QTest::newRow("a point last") << u"5."_s << false << false << false << false;
    QTest::newRow("two points") << u"1.2.3"_s << false << false << false << false;
    QTest::newRow("a comma") << u"0,5"_s << false << false << false << false;
    QTest::newRow("a negative decimal") << u"-0.5"_s << false << false << false << true;
    QTest::newRow("an exponent") << u"1e3"_s << false << false << false << false;
    QTest::newRow("hexadecimal") << u"0x1F"_s << false << true << false << false;
    QTest::newRow("hexadecimal with a capital X: the game reads 0, then X1F") << u"0X1F"_s << false << false << false
                                                                             << false;
    QTest::newRow("hexadecimal without digits") << u"0x"_s << false << false << false << false;
    QTest::newRow("a negative hexadecimal") << u"-0x10"_s << false << false << false << false;
    QTest::newRow("letters") << u"abc"_s << false << false << false << false;
    QTest::newRow("full-width digits") << u"４２"_s << false << false << false << false;
    QTest::newRow("required") << u"必填"_s << false << false << false << false;
    QTest::newRow("an expression") << u"2+1"_s << false << false << false << false;
    QTest::newRow("quoted") << u"\"5\""_s << false << false << false << false;
}

void tst_TypedTexts::numbers()
{
    QFETCH(QString, typed);
    QFETCH(bool, count);
    QFETCH(bool, integer);
    QFETCH(bool, decimal);
    QFETCH(bool, signedDecimal);
    QCOMPARE(takesNumber(typed, intBox.flags), count);
    QCOMPARE(takesNumber(typed, signedIntBox.flags), integer);
    QCOMPARE(takesNumber(typed, numberBox.flags), decimal);
    QCOMPARE(takesNumber(typed, ControlFlag::NumberBox), signedDecimal);
    QVERIFY(takesNumber(typed, {}));
    QVERIFY(takesNumber(typed, ControlFlag::NotNegative));
    // As the game reads it, in a statement.
    if (integer || signedDecimal) {
        const QString statement = u"furnace.setFuel(<minecraft:coal>,"_s + typed + u");"_s;
        QCOMPARE(check::checkScript(textToBytes(statement)).size(), 0);
    }
}

QTEST_GUILESS_MAIN(tst_TypedTexts)
#include "tst_typed_texts.moc"
