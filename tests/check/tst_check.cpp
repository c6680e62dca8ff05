// SPDX-License-Identifier: GPL-3.0-or-later
// The corpus: scripts and fusion documents the game accepts (no problem at all) and ones it rejects. A
// rejected file begins with "# expect LINE:COL: message" lines, one per problem, in order; the first is where
// the game reports its error.
#include "check/check.h"
#include "message/translation.h"

#include <QDirIterator>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_Check : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void corpus_data();
    void corpus();
    void zenUtils_data();
    void zenUtils();
    void garbledText_data();
    void garbledText();
};

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// The command line's words, in which the corpus writes what it expects.
const qm::EnglishTranslation &english()
{
    static const qm::EnglishTranslation translation;
    return translation;
}

QString expectations(QByteArray bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringList lines;
    for (const QByteArray &line : bytes.split('\n')) {
        if (!line.startsWith("# expect "))
            break;
        lines.append(QString::fromUtf8(line.mid(9).trimmed()));
    }
    return lines.join(u'\n');
}

} // namespace

void tst_Check::corpus_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    for (const QString &verdict : {u"accept"_s, u"reject"_s}) {
        QDirIterator it(QStringLiteral(QUILLMERE_CORPUS) + u'/' + verdict, QDir::Files);
        QStringList files;
        while (it.hasNext())
            files.append(it.next());
        files.sort();
        QVERIFY(!files.isEmpty());
        for (const QString &file : files) {
            const QString expected = verdict == u"accept" ? QString() : expectations(readAll(file));
            if (verdict == u"reject")
                QVERIFY2(!expected.isEmpty(), qPrintable(file));
            QTest::newRow(qPrintable(verdict + u'/' + file.section(u'/', -1))) << file << expected;
        }
    }
}

void tst_Check::corpus()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    const QByteArray bytes = readAll(path);
    const QList<qm::check::Problem> problems =
        path.endsWith(u".json") ? qm::check::checkFusionDocument(bytes) : qm::check::checkScript(bytes);
    QStringList found;
    for (const qm::check::Problem &problem : problems)
        found.append(u"%1:%2: %3"_s.arg(problem.line)
                         .arg(problem.column)
                         .arg(qm::check::describe(problem, false).text(english())));
    QCOMPARE(found.join(u'\n'), expected);
}

// What ZenUtils adds to the language: each construct is accepted by its rules and rejected by CraftTweaker's
// alone, where the game without ZenUtils would stop.
void tst_Check::zenUtils_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("withoutZenUtils");
    QTest::addColumn<QString>("withZenUtils");
    // As real packs write it.
    QTest::newRow("an ordered map type") << QByteArray("#loader crafttweaker\r\n"
                                                       "\r\n"
                                                       "LOG.info(\"Registering furnace fuels...\");\r\n"
                                                       "\r\n"
                                                       "static fuelMap as string[][int]$orderly = {\r\n"
                                                       "    100: [\r\n"
                                                       "        \"minecraft:paper\",\r\n"
                                                       "        \"minecraft:shield\",\r\n"
                                                       "    ],\r\n"
                                                       "    200: [\r\n"
                                                       "        \"contenttweaker:charcoalnugget\",\r\n"
                                                       "    ],\r\n"
                                                       "};\r\n")
                                         << u"5:33: = expected"_s << QString();
    QTest::newRow("an ordered map of maps")
        << QByteArray("var mutantSkeletonSpawnItems as BasicBoss[IItemStack]$orderly = {\n"
                      "    <contenttweaker:summon_tier_1> : mutantSkeleton1,\n"
                      "    <contenttweaker:summon_tier_2> : mutantSkeleton2,\n"
                      "};\n"
                      "\n"
                      "var altarBlocks as BasicBoss[IItemStack][IBlock]$orderly = {\n"
                      "};\n")
        << u"1:55: ; expected\n6:50: ; expected"_s << QString();
    QTest::newRow("?? takes the right side when the left is null")
        << QByteArray("val name = data.name ?? \"none\";\r\nval n = a ?? b ? c : d;\r\n")
        << u"1:23: unexpected '?'\n2:12: unexpected '?'"_s << QString();
    QTest::newRow("?. reads a member of what may be null")
        << QByteArray("val tag = item?.tag;\r\nval name = player?.data?.name;\r\n")
        << u"1:16: unexpected '.'\n2:19: unexpected '.'"_s << QString();
    QTest::newRow("?= assigns what is still null")
        << QByteArray("counts[key] ?= 0;\r\n") << u"1:14: unexpected '='"_s << QString();
    QTest::newRow("a template string") << QByteArray(
        "print(`Hello ${player.name}, you have ${count + 1} items`);\r\n"
        "print(`line\r\ntwo ${ {\"a\": 1}[\"a\"] } \\` \\$ \\u00A7 three`);\r\n")
                                       << u"1:7: invalid character '`'\n2:7: invalid character '`'"_s << QString();
    QTest::newRow("a template string with a quoted part, whose ${ is text")
        << QByteArray("print(`say \"${not an expression\"`);\r\n") << u"1:7: invalid character '`'"_s << QString();
    QTest::newRow("a template string's faults")
        << QByteArray("print(`a ${x`);\r\nprint(`b ${y} \\q`);\r\nprint(`c ${1 +} d`);\r\n")
        << u"1:7: invalid character '`'\n2:7: invalid character '`'\n3:7: invalid character '`'"_s
        << u"1:13: } expected\n2:16: invalid escape '\\q' in a string\n3:15: unexpected '}'"_s;
    QTest::newRow("an expansion method") << QByteArray("import crafttweaker.item.IItemStack;\r\n"
                                                       "expand IItemStack$withCount(count as int) as IItemStack {\r\n"
                                                       "    return this * count;\r\n"
                                                       "}\r\n")
                                         << u"2:18: ; expected"_s << QString();
}

void tst_Check::zenUtils()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, withoutZenUtils);
    QFETCH(QString, withZenUtils);
    for (const auto &[dialect, expected] : {std::pair(qm::check::Dialect::CraftTweaker, withoutZenUtils),
                                            std::pair(qm::check::Dialect::ZenUtils, withZenUtils)}) {
        QStringList found;
        for (const qm::check::Problem &problem : qm::check::checkScript(script, dialect))
            found.append(u"%1:%2: %3"_s.arg(problem.line)
                             .arg(problem.column)
                             .arg(qm::check::describe(problem, false).text(english())));
        QCOMPARE(found.join(u'\n'), expected);
    }
}

// Bytes that are not UTF-8 (a file saved in GBK or Latin-1): in a comment or a string the game loads the file and
// shows the text garbled, a warning; in the script itself no token takes the character, the file is not loaded.
void tst_Check::garbledText_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("expected"); // "LINE:COL: warning" or "LINE:COL: problem", per problem
    // "铁锭" (iron ingot) in GBK.
    const QByteArray gbk = "\xCC\xFA\xB6\xA7";
    QTest::newRow("a line comment") << "// " + gbk + "\r\nprint(1);\r\n" << u"1:4: warning"_s;
    QTest::newRow("a preprocessor line") << "#priority 10 " + gbk + "\r\nprint(1);\r\n" << u"1:14: warning"_s;
    QTest::newRow("a block comment over lines") << "/* " + gbk + "\r\n" + gbk + " */\r\nprint(1);\r\n"
                                                << u"1:4: warning\n2:1: warning"_s;
    QTest::newRow("a string") << "<minecraft:iron_ingot>.displayName = \"" + gbk + "\";\r\n" << u"1:39: warning"_s;
    QTest::newRow("a single-quoted string after code") << "print('" + gbk + "'); // " + gbk + "\r\n"
                                                       << u"1:8: warning"_s;
    QTest::newRow("the script itself") << "val " + gbk + " = 1;\r\n" << u"1:5: problem"_s;
    QTest::newRow("in a string, then in the script") << "print(\"" + gbk + "\");\r\nval " + gbk + " = 1;\r\n"
                                                     << u"1:8: warning\n2:5: problem"_s;
}

void tst_Check::garbledText()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, expected);
    QStringList found;
    for (const qm::check::Problem &problem : qm::check::checkScript(script)) {
        const bool notUtf8 =
            problem.kind == qm::check::Kind::GarbledText || problem.kind == qm::check::Kind::InvalidUtf8;
        QVERIFY2(notUtf8, qPrintable(qm::check::describe(problem).text(english())));
        found.append(u"%1:%2: %3"_s.arg(problem.line)
                         .arg(problem.column)
                         .arg(qm::check::isWarning(problem) ? u"warning"_s : u"problem"_s));
    }
    QCOMPARE(found.join(u'\n'), expected);
}

QTEST_APPLESS_MAIN(tst_Check)
#include "tst_check.moc"
