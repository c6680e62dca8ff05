// SPDX-License-Identifier: GPL-3.0-or-later
// The script errors CraftTweaker 1.12 writes into crafttweaker.log, read back line by line.
#include "pack/game_log.h"

#include <QTest>

using namespace Qt::StringLiterals;

class tst_GameLog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void errors_data();
    void errors();
};

void tst_GameLog::errors_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QStringList>("expected"); // "FILE:LINE: message"
    QTest::newRow("the parser's error") << QByteArray(
        "[INITIALIZATION][CLIENT][ERROR] [crafttweaker | SIDE_CLIENT]: Error parsing recipes.zs:12 "
        "-- ; expected\n") << QStringList{u"scripts/recipes.zs:12: ; expected"_s};
    QTest::newRow("the compiler's error, below a subfolder, CR LF")
        << QByteArray("[INITIALIZATION][SERVER][ERROR] machines/mek.zs:3 > Could not resolve <gas : oxgen>\r\n")
        << QStringList{u"scripts/machines/mek.zs:3: Could not resolve <gas : oxgen>"_s};
    QTest::newRow("an error without a line")
        << QByteArray("[POSTINITIALIZATION][CLIENT][ERROR] [crafttweaker]: Error executing [0:crafttweaker]: "
                      "late.zs: java.lang.NullPointerException\n"
                      "java.lang.NullPointerException\n\tat crafttweaker.Foo.bar(Foo.java:1)\n")
        << QStringList{
               u"scripts/late.zs:0: Error executing [0:crafttweaker]: late.zs: java.lang.NullPointerException"_s};
    QTest::newRow("a script that could not be read, from a zip")
        << QByteArray("[INITIALIZATION][CLIENT][ERROR] [crafttweaker | SIDE_CLIENT]: Could not load script "
                      "[10:crafttweaker]: sub/a.zs at extra.zip: Stream closed\n")
        << QStringList{u"scripts/sub/a.zs:0: Could not load script [10:crafttweaker]: sub/a.zs at extra.zip: "
                       "Stream closed"_s};
    QTest::newRow("warnings, information, dump lines and errors that name no script are left out")
        << QByteArray("[INITIALIZATION][CLIENT][WARNING] a.zs:1 > deprecated\n"
                      "[INITIALIZATION][CLIENT][INFO] [crafttweaker | SIDE_CLIENT]: Loading Script: a.zs\n"
                      "\"<minecraft:stone>\",\"Stone\"\n"
                      "[INITIALIZATION][CLIENT][ERROR] Error when trying to load with a null loader\n"
                      "text [INITIALIZATION][CLIENT][ERROR] a.zs:1 > not at the start of the line\n")
        << QStringList{};
    QTest::newRow("several, in the order written")
        << QByteArray("[INITIALIZATION][CLIENT][ERROR] [crafttweaker | SIDE_CLIENT]: Error parsing b.zs:2 -- x\n"
                      "[INITIALIZATION][CLIENT][INFO] Completed script loading in: 41ms\n"
                      "[INITIALIZATION][CLIENT][ERROR] a.zs:7 > y")
        << QStringList{u"scripts/b.zs:2: x"_s, u"scripts/a.zs:7: y"_s};
}

void tst_GameLog::errors()
{
    QFETCH(QByteArray, log);
    QFETCH(QStringList, expected);
    QStringList found;
    for (const qm::pack::GameError &error : qm::pack::readGameErrors(log))
        found.append(u"%1:%2: %3"_s.arg(error.file).arg(error.line).arg(error.message));
    QCOMPARE(found, expected);
}

QTEST_APPLESS_MAIN(tst_GameLog)
#include "tst_game_log.moc"
