// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/check.h"
#include "mods/mod_windows.h"
#include "scripted_host.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace qm;
using namespace qm::test;

namespace {

const QByteArray oneRecord = "[\r\n"
                             "    {\r\n"
                             "        \"mode\": \"ADD\",\r\n"
                             "        \"result\":\"minecraft:diamond\",\r\n"
                             "        \"catalyst\":\"minecraft:nether_star\",\r\n"
                             "        \"energy\":2130131,\r\n"
                             "        \"tier\": 1,\r\n"
                             "        \"ingredients\": [\r\n"
                             "            \"minecraft:egg\",\r\n"
                             "            \"minecraft:ice\"\r\n"
                             "        ]\r\n"
                             "    }\r\n"
                             "]";

const QByteArray twoRecords = "[\r\n"
                              "    {\r\n"
                              "        \"mode\": \"ADD\",\r\n"
                              "        \"result\":\"minecraft:diamond\",\r\n"
                              "        \"catalyst\":\"minecraft:nether_star\",\r\n"
                              "        \"energy\":2130131,\r\n"
                              "        \"tier\": 1,\r\n"
                              "        \"ingredients\": [\r\n"
                              "            \"minecraft:egg\",\r\n"
                              "            \"minecraft:ice\"\r\n"
                              "        ]\r\n"
                              "    },\r\n"
                              "    {\r\n"
                              "        \"mode\": \"ADD\",\r\n"
                              "        \"result\":\"minecraft:emerald\",\r\n"
                              "        \"catalyst\":\"minecraft:nether_star\",\r\n"
                              "        \"energy\":2130131,\r\n"
                              "        \"tier\": 1,\r\n"
                              "        \"ingredients\": [\r\n"
                              "            \"minecraft:gold_ingot\",\r\n"
                              "            \"minecraft:redstone\"\r\n"
                              "        ]\r\n"
                              "    }\r\n"
                              "]";

// Plays steps in a window: "name=text" types or picks a text, a bare name presses that button.
void play(FormInstance &window, const QStringList &steps)
{
    for (const QString &step : steps) {
        const qsizetype equals = step.indexOf(u'=');
        if (equals < 0)
            window.click(step);
        else
            window.setText(step.left(equals), step.mid(equals + 1));
    }
}

// The one-record session: ingredients, result, catalyst, energy, tier, then the record in the given mode.
QStringList recipeSteps(const QString &quote, const QString &mode)
{
    const auto id = [&](const char *name) -> QString { return quote + QString::fromUtf8(name) + quote; };
    return {u"编辑框1="_s + id("minecraft:egg"),
            u"修改工作台配方12"_s,
            u"编辑框1="_s + id("minecraft:ice"),
            u"修改工作台配方5"_s,
            u"编辑框3="_s + id("minecraft:diamond"),
            u"修改工作台配方2"_s,
            u"编辑框2="_s + id("minecraft:nether_star"),
            u"修改工作台配方1"_s,
            u"修改工作台配方3"_s,
            u"组合框1=\"tier\": 1,"_s,
            u"组合框2="_s + mode,
            u"修改工作台配方4"_s};
}

struct Record
{
    QString result;
    QStringList ingredients;
};

} // namespace

Q_DECLARE_METATYPE(Record)

class tst_Fusion : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void documents_data();
    void documents();
    void records_data();
    void records();
    void reopeningBuildsFromEarlierBuffers();
    void exportTwiceClosesTwice();
    void acceptanceFixtureIsTheDocument();
};

void tst_Fusion::documents_data()
{
    QTest::addColumn<QString>("quote");
    QTest::addColumn<bool>("two");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QList<Record>>("records");
    const Record first{u"minecraft:diamond"_s, {u"minecraft:egg"_s, u"minecraft:ice"_s}};
    // The second record has only its own ingredients: the first one's were used up by it.
    const Record second{u"minecraft:emerald"_s, {u"minecraft:gold_ingot"_s, u"minecraft:redstone"_s}};
    QTest::newRow("one record") << QString() << false << 0 << oneRecord << QList<Record>{first};
    QTest::newRow("one record, ids quoted") << u"\""_s << false << 0 << oneRecord << QList<Record>{first};
    // The reminder's Cancel does not stop the export.
    QTest::newRow("one record, reminder cancelled") << u"\""_s << false << 1 << oneRecord << QList<Record>{first};
    QTest::newRow("two records") << QString() << true << 0 << twoRecords << QList<Record>{first, second};
    QTest::newRow("two records, ids quoted") << u"\""_s << true << 0 << twoRecords << QList<Record>{first, second};
}

void tst_Fusion::documents()
{
    QFETCH(QString, quote);
    QFETCH(bool, two);
    QFETCH(int, answer);
    QFETCH(QByteArray, expected);
    QFETCH(QList<Record>, records);
    Run run;
    run.host.expect(u"FusionWindow"_s, [&](FormInstance &window) {
        play(window, recipeSteps(quote, two ? u"中间"_s : u"结尾"_s));
        if (two) {
            play(window, {u"编辑框1="_s + quote + u"minecraft:gold_ingot"_s + quote, u"修改工作台配方12"_s,
                          u"编辑框1="_s + quote + u"minecraft:redstone"_s + quote, u"修改工作台配方5"_s,
                          u"编辑框3="_s + quote + u"minecraft:emerald"_s + quote, u"修改工作台配方2"_s,
                          u"组合框2=结尾"_s, u"修改工作台配方4"_s});
        }
        run.host.answerNextMessage(MessageAnswer(answer));
        window.click(u"修改工作台配方8");
        QCOMPARE(window.text(u"编辑框5").toUtf8(), expected);
    });
    run.host.expect(u"ExportWindow"_s, [&](FormInstance &window) {
        window.setText(u"组合框1", u".json"_s);
        window.setText(u"编辑框4", run.path(u"CustomFusionRecipes"_s));
        window.click(u"添加一个配方2");
    });
    run.main.click(u"修改工作台配方12");
    QVERIFY(run.host.pending().isEmpty());
    QCOMPARE(run.host.messages.value(0).text, u"文件名称必须为CustomFusionRecipes.json！"_s);
    QCOMPARE(run.host.messages.value(0).title, u"提醒"_s);
    QCOMPARE(run.host.messages.value(0).buttons, MessageButtons::OkCancel);

    const Bytes written = fileBytes(run.path(u"CustomFusionRecipes.json"_s));
    QCOMPARE(written, expected);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(written, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QVERIFY(document.isArray());
    const QJsonArray array = document.array();
    QCOMPARE(array.size(), records.size());
    for (qsizetype i = 0; i < records.size(); ++i) {
        const QJsonObject record = array[i].toObject();
        QCOMPARE(record.keys(),
                 (QStringList{u"catalyst"_s, u"energy"_s, u"ingredients"_s, u"mode"_s, u"result"_s, u"tier"_s}));
        QCOMPARE(record[u"mode"].toString(), u"ADD"_s);
        QCOMPARE(record[u"result"].toString(), records[i].result);
        QCOMPARE(record[u"catalyst"].toString(), u"minecraft:nether_star"_s);
        QCOMPARE(record[u"energy"].toInteger(), 2130131);
        QCOMPARE(record[u"tier"].toInteger(), 1);
        QStringList ingredients;
        for (const QJsonValue ingredient : record[u"ingredients"].toArray())
            ingredients.append(ingredient.toString());
        QCOMPARE(ingredients, records[i].ingredients);
    }
}

void tst_Fusion::records_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("tierLine");
    QTest::addColumn<bool>("reads"); // closed as the export closes it, the mod reads the document

    const QStringList parts{u"编辑框3=a:r"_s,     u"修改工作台配方2"_s, u"编辑框2=a:c"_s,
                            u"修改工作台配方1"_s, u"编辑框4=7"_s,       u"修改工作台配方3"_s,
                            u"编辑框1=a:i"_s,     u"修改工作台配方5"_s, u"组合框1=\"tier\": 4,"_s};
    QTest::newRow("before any ingredient")
        << QStringList{u"组合框1=\"tier\": 2,"_s, u"组合框2=结尾"_s, u"修改工作台配方4"_s}
        << u"[\r\n    {\r\n        \"mode\": \"ADD\",\r\n\r\n\r\n\r\n"
           "        \"tier\": 2,\r\n        \"ingredients\": [\r\n"
           "        ]\r\n    }\r\n"_s
        << u"        \"tier\": 2,"_s << true;
    QTest::newRow("no mode picked") << parts + QStringList{u"修改工作台配方4"_s} << QString()
                                    << u"        \"tier\": 4,"_s << false;
    QTest::newRow("no tier picked") << QStringList{u"组合框2=中间"_s, u"修改工作台配方4"_s}
                                    << u"[\r\n    {\r\n        \"mode\": \"ADD\",\r\n\r\n\r\n\r\n        \r\n"
                                       "        \"ingredients\": [\r\n        ]\r\n    },"_s
                                    << u"        "_s << false;
    QTest::newRow("remove, middle") << parts + QStringList{u"组合框2=中间"_s, u"修改工作台配方6"_s}
                                    << u"[\r\n    {\r\n        \"mode\": \"REMOVE\",\r\n"
                                       "        \"result\":\"a:r\",\r\n        \"catalyst\":\"a:c\",\r\n"
                                       "        \"ingredients\": [\r\n            \"a:i\"\r\n        ]\r\n    },"_s
                                    << QString() << false;
    QTest::newRow("remove, end") << parts + QStringList{u"组合框2=结尾"_s, u"修改工作台配方6"_s}
                                 << u"[\r\n    {\r\n        \"mode\": \"REMOVE\",\r\n"
                                    "        \"result\":\"a:r\",\r\n        \"catalyst\":\"a:c\",\r\n"
                                    "        \"ingredients\": [\r\n            \"a:i\"\r\n        ]\r\n    }\r\n"_s
                                 << QString() << true;
    QTest::newRow("remove without a mode") << parts + QStringList{u"修改工作台配方6"_s} << QString() << QString() << false;
    // Only the first record opens the array, whatever blanks the box held before it. The add record used up
    // the ingredients: the remove record has none of them.
    QTest::newRow("remove after an add") << parts
                                                + QStringList{u"编辑框5= \r\n\t"_s, u"组合框2=中间"_s,
                                                              u"修改工作台配方4"_s, u"组合框2=结尾"_s,
                                                              u"修改工作台配方6"_s}
                                         << u" \r\n\t[\r\n    {\r\n        \"mode\": \"ADD\",\r\n"
                                            "        \"result\":\"a:r\",\r\n        \"catalyst\":\"a:c\",\r\n"
                                            "        \"energy\":7,\r\n        \"tier\": 4,\r\n"
                                            "        \"ingredients\": [\r\n            \"a:i\"\r\n        ]\r\n    },"
                                            "\r\n    {\r\n        \"mode\": \"REMOVE\",\r\n"
                                            "        \"result\":\"a:r\",\r\n        \"catalyst\":\"a:c\",\r\n"
                                            "        \"ingredients\": [\r\n        ]\r\n    }\r\n"_s
                                         << u"        \"tier\": 4,"_s << true;
    QTest::newRow("remove, then an add with its own ingredient")
        << parts + QStringList{u"组合框2=中间"_s,    u"修改工作台配方6"_s, u"编辑框1=a:j"_s,
                               u"修改工作台配方5"_s, u"组合框2=结尾"_s,    u"修改工作台配方4"_s}
        << u"[\r\n    {\r\n        \"mode\": \"REMOVE\",\r\n"
           "        \"result\":\"a:r\",\r\n        \"catalyst\":\"a:c\",\r\n"
           "        \"ingredients\": [\r\n            \"a:i\"\r\n        ]\r\n    },"
           "\r\n    {\r\n        \"mode\": \"ADD\",\r\n"
           "        \"result\":\"a:r\",\r\n        \"catalyst\":\"a:c\",\r\n"
           "        \"energy\":7,\r\n        \"tier\": 4,\r\n"
           "        \"ingredients\": [\r\n            \"a:j\"\r\n        ]\r\n    }\r\n"_s
        << u"        \"tier\": 4,"_s << true;
    QTest::newRow("typed text before the first record")
        << QStringList{u"编辑框5=x"_s, u"组合框2=结尾"_s, u"修改工作台配方6"_s}
        << u"x\r\n    {\r\n        \"mode\": \"REMOVE\",\r\n\r\n\r\n        \"ingredients\": [\r\n        ]\r\n    }\r\n"_s
        << QString() << false;
    // One enclosing pair of quotes is taken off an id; a quote left in it is escaped. An energy that is no number
    // is not taken: the record has no energy line.
    QTest::newRow("odd quotes")
        << QStringList{u"编辑框1=\"a"_s,       u"修改工作台配方12"_s, u"编辑框1=\"\""_s,  u"修改工作台配方12"_s,
                       u"编辑框1=\"\"b\"\""_s, u"修改工作台配方5"_s,  u"编辑框1=\""_s,    u"修改工作台配方5"_s,
                       u"编辑框3= \"r\""_s,    u"修改工作台配方2"_s,  u"编辑框4=\"5\""_s, u"修改工作台配方3"_s,
                       u"编辑框2=c\""_s,       u"修改工作台配方1"_s,  u"组合框2=结尾"_s,  u"修改工作台配方4"_s}
        << u"[\r\n    {\r\n        \"mode\": \"ADD\",\r\n        \"result\":\" \\\"r\\\"\",\r\n"
           "        \"catalyst\":\"c\\\"\",\r\n\r\n        \r\n        \"ingredients\": [\r\n"
           "            \"\\\"a\",\r\n            \"\",\r\n            \"\\\"b\\\"\"\r\n            \"\\\"\"\r\n"
           "        ]\r\n    }\r\n"_s
        << u"        "_s << false;
    QTest::newRow("quotes inside ids")
        << QStringList{u"编辑框1=a\"b"_s,         u"修改工作台配方12"_s, u"编辑框1=\"c\"d\""_s, u"修改工作台配方5"_s,
                       u"编辑框3=\"r\""_s,       u"修改工作台配方2"_s,  u"编辑框2=x\""_s,       u"修改工作台配方1"_s,
                       u"修改工作台配方3"_s,     u"组合框1=\"tier\": 3,"_s, u"组合框2=结尾"_s,  u"修改工作台配方4"_s}
        << u"[\r\n    {\r\n        \"mode\": \"ADD\",\r\n        \"result\":\"r\",\r\n"
           "        \"catalyst\":\"x\\\"\",\r\n        \"energy\":2130131,\r\n        \"tier\": 3,\r\n"
           "        \"ingredients\": [\r\n            \"a\\\"b\",\r\n            \"c\\\"d\"\r\n        ]\r\n    }\r\n"_s
        << u"        \"tier\": 3,"_s << true;
    // Backslashes the mod's reader would take as escapes stay; one that would escape the closing quote, or begin no
    // escape it reads, is escaped itself. Blanks around an energy are taken, as the reader skips them.
    QTest::newRow("backslashes and an energy with blanks")
        << QStringList{u"编辑框1=a\\"_s,          u"修改工作台配方5"_s, u"编辑框3=C:\\path\\to\\x"_s,
                       u"修改工作台配方2"_s,     u"编辑框2=a\\u00e9\\u12"_s, u"修改工作台配方1"_s,
                       u"编辑框4= 2130131 "_s,   u"修改工作台配方3"_s, u"组合框2=结尾"_s,
                       u"修改工作台配方4"_s}
        << u"[\r\n    {\r\n        \"mode\": \"ADD\",\r\n        \"result\":\"C:\\path\\to\\x\",\r\n"
           "        \"catalyst\":\"a\\u00e9\\\\u12\",\r\n        \"energy\": 2130131 ,\r\n        \r\n"
           "        \"ingredients\": [\r\n            \"a\\\\\"\r\n        ]\r\n    }\r\n"_s
        << u"        "_s << true;
    // The fragment boxes are read at every press.
    QTest::newRow("changed fragments") << QStringList{u"材料头部=<"_s,       u"材料尾部=>"_s,     u"编辑框1=a:i"_s,
                                                      u"修改工作台配方12"_s, u"移除=-"_s,         u"材料=("_s,
                                                      u"组合框2=中间"_s,     u"修改工作台配方6"_s}
                                       << u"[\r\n    {\r\n-\r\n\r\n\r\n(\r\n<a:i>,\r\n        ]\r\n    },"_s
                                       << QString() << false;
}

void tst_Fusion::records()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, box);
    QFETCH(QString, tierLine);
    QFETCH(bool, reads);
    Run run;
    FormInstance window(fusionWindow(), run.session);
    play(window, steps);
    QCOMPARE(window.text(u"编辑框5"), box);
    // What was written, closed as the export closes it, is a document the mod reads.
    if (reads)
        QCOMPARE(check::checkFusionDocument(textToBytes(box + u"]"_s)).size(), 0);
    QCOMPARE(run.session.state.FusionTierLine, tierLine);
    QVERIFY(run.session.state.ExportPayload.isEmpty());
    // A written record used up the ingredients; a press that wrote nothing keeps them for the next one.
    const RunState &state = run.session.state;
    if (!box.isEmpty())
        QCOMPARE(state.FusionMiddleIngredients + state.FusionEndIngredients, QString());
    else if (steps.contains(u"修改工作台配方5"_s))
        QCOMPARE(state.FusionEndIngredients, u"            \"a:i\"\r\n"_s);
}

void tst_Fusion::reopeningBuildsFromEarlierBuffers()
{
    Run run;
    run.host.expect(u"FusionWindow"_s, [](FormInstance &window) {
        play(window, {u"材料头部=changed"_s, u"编辑框1=a:kept"_s, u"修改工作台配方12"_s, u"材料头部=            \""_s,
                      u"编辑框1=\"a:end\""_s, u"修改工作台配方5"_s, u"编辑框3=a:r"_s, u"修改工作台配方2"_s,
                      u"编辑框2=a:c"_s, u"修改工作台配方1"_s, u"编辑框4=9"_s, u"修改工作台配方3"_s,
                      u"组合框1=\"tier\": 3,"_s, u"修改工作台配方4"_s});
        // No mode picked: no record, and the ingredients stay for the next opening.
        QCOMPARE(window.text(u"编辑框5"), QString());
        window.setText(u"材料", u"changed"_s);
    });
    run.host.expect(u"FusionWindow"_s, [](FormInstance &window) {
        // The window starts from its design texts again; what the buttons gathered is still there.
        QCOMPARE(window.text(u"编辑框5"), QString());
        QCOMPARE(window.text(u"编辑框4"), u"2130131"_s);
        QCOMPARE(window.text(u"组合框2"), QString());
        QCOMPARE(window.text(u"材料"), u"        \"ingredients\": ["_s);
        QCOMPARE(window.text(u"材料头部"), u"            \""_s);
        play(window, {u"组合框2=结尾"_s, u"修改工作台配方4"_s});
        QCOMPARE(window.text(u"编辑框5"), u"[\r\n    {\r\n        \"mode\": \"ADD\",\r\n"
                                          "        \"result\":\"a:r\",\r\n        \"catalyst\":\"a:c\",\r\n"
                                          "        \"energy\":9,\r\n        \r\n        \"ingredients\": [\r\n"
                                          "changeda:kept\",\r\n            \"a:end\"\r\n        ]\r\n    }\r\n"_s);
    });
    run.main.click(u"修改工作台配方12");
    run.main.click(u"修改工作台配方12");
    QVERIFY(run.host.pending().isEmpty());
    const RunState &state = run.session.state;
    QCOMPARE(state.FusionMiddleIngredients, QString());
    QCOMPARE(state.FusionEndIngredients, QString());
    QCOMPARE(state.FusionResultLine, u"        \"result\":\"a:r\","_s);
    QCOMPARE(state.FusionCatalystLine, u"        \"catalyst\":\"a:c\","_s);
    QCOMPARE(state.FusionEnergyLine, u"        \"energy\":9,"_s);
    QCOMPARE(state.FusionTierLine, u"        "_s);
}

void tst_Fusion::exportTwiceClosesTwice()
{
    Run run;
    run.host.expect(u"FusionWindow"_s, [&](FormInstance &window) {
        play(window, recipeSteps({}, u"结尾"_s));
        window.click(u"修改工作台配方8");
        window.click(u"修改工作台配方8");
        QCOMPARE(window.text(u"编辑框5").toUtf8(), oneRecord + "]");
    });
    run.host.expect(u"ExportWindow"_s, [](FormInstance &) {});
    run.host.expect(u"ExportWindow"_s, [](FormInstance &) {});
    run.main.click(u"修改工作台配方12");
    QVERIFY(run.host.pending().isEmpty());
    QCOMPARE(run.host.messages.size(), 2);
    QCOMPARE(run.session.state.ExportPayload, oneRecord + "]");
    // The record used up its ingredients; the rest of it stays for the next record, through any export.
    QCOMPARE(run.session.state.FusionMiddleIngredients, QString());
    QCOMPARE(run.session.state.FusionEndIngredients, QString());
    QCOMPARE(run.session.state.FusionResultLine, u"        \"result\":\"minecraft:diamond\","_s);
    QCOMPARE(run.session.state.FusionCatalystLine, u"        \"catalyst\":\"minecraft:nether_star\","_s);
    QCOMPARE(run.session.state.FusionEnergyLine, u"        \"energy\":2130131,"_s);
}

void tst_Fusion::acceptanceFixtureIsTheDocument()
{
    const Bytes fixture =
        fileBytes(QDir(QStringLiteral(QUILLMERE_FIXTURES)).filePath(u"../acceptance/fixtures/fusion.json"_s));
    QCOMPARE(fixture, oneRecord);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(fixture, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QVERIFY(document.isArray());
    QCOMPARE(document.array().size(), 1);
}

QTEST_GUILESS_MAIN(tst_Fusion)
#include "tst_fusion.moc"
