// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripted_host.h"
#include "vanilla/vanilla_windows.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace qm;
using namespace qm::test;

namespace {

const QString shapedStick = u"',<minecraft:stick>*4,[[null,null,null],[null,<minecraft:planks>,null],"
                            "[null,<minecraft:planks>,null]]);\r\n"_s;

} // namespace

class tst_Vanilla : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void craftingRemoval_data();
    void craftingRemoval();
    void craftingSessionToFile();
    void craftingAddWithEmptyName();
    void mendedStatements_data();
    void mendedStatements();
    void oddInputIsTakenAsTyped();
    void furnaceRemoval_data();
    void furnaceRemoval();
    void furnaceSessionToFile();
    void commitsCollectInOrder();
};

void tst_Vanilla::craftingRemoval_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("appended");
    QTest::newRow("untouched") << QString() << QString();
    QTest::newRow("every recipe") << u"移除这个物品的所有合成方式"_s << u"recipes.remove(<o:x>,false);\r\n"_s;
    QTest::newRow("shapeless") << u"删除一个无序合成"_s << u"recipes.removeShapeless(<o:x>,<i:y>,false);\r\n"_s;
    QTest::newRow("shaped") << u"删除一个有序合成"_s << u"recipes.removeShaped(<o:x>,<i:y>);\r\n"_s;
    QTest::newRow("one byte off") << u"删除一个有序合成 "_s << QString();
    QTest::newRow("other text") << u"shaped"_s << QString();
}

void tst_Vanilla::craftingRemoval()
{
    QFETCH(QString, mode);
    QFETCH(QString, appended);
    Run run;
    FormInstance window(craftingWindow(), run.session);
    window.setText(u"编辑框1", u"kept\r\n"_s);
    // The combo box is editable: typing an item's text by hand acts as that item.
    window.setText(u"组合框1", mode);
    window.setText(u"编辑框2", u"o:x"_s);
    window.setText(u"编辑框3", u"i:y"_s);
    window.click(u"移除一个配方");
    QCOMPARE(window.text(u"编辑框1"), u"kept\r\n"_s + appended);
}

void tst_Vanilla::craftingSessionToFile()
{
    Run run;
    QString box;
    run.host.expect(u"CraftingWindow"_s, [&](FormInstance &window) {
        window.setText(u"编辑框2", u"minecraft:stick"_s);
        window.setText(u"编辑框3", u"minecraft:planks"_s);
        for (const QString &mode : {u"移除这个物品的所有合成方式"_s, u"删除一个无序合成"_s, u"删除一个有序合成"_s}) {
            window.setText(u"组合框1", mode);
            window.click(u"移除一个配方");
        }
        window.setText(u"编辑框4", u"stick"_s);
        window.setText(u"编辑框13", u"minecraft:stick"_s);
        window.setText(u"编辑框5", u"4"_s);
        window.setText(u"e", u"<minecraft:planks>"_s);
        window.setText(u"h", u"<minecraft:planks>"_s);
        window.click(u"添加一个配方1");
        QCOMPARE(window.text(u"编辑框4"), u"stick"_s);
        QCOMPARE(run.session.state.RandomSuffix, 42);
        window.click(u"添加一个配方1");
        QCOMPARE(window.text(u"编辑框4"), u"stick"_s);
        QCOMPARE(run.session.state.RandomSuffix, 18468);
        QCOMPARE(run.session.state.SavedRecipeName, u"stick"_s);
        window.click(u"添加一个配方2");
        window.click(u"添加一个配方2");
        box = window.text(u"编辑框1");
    });
    run.main.click(u"修改工作台配方");
    const QString expected = u"recipes.remove(<minecraft:stick>,false);\r\n"
                             "recipes.removeShapeless(<minecraft:stick>,<minecraft:planks>,false);\r\n"
                             "recipes.removeShaped(<minecraft:stick>,<minecraft:planks>);\r\n"
                             "recipes.addShaped('CTastick42"_s
                             + shapedStick + u"recipes.addShaped('CTastick18468"_s + shapedStick;
    QCOMPARE(box, expected);
    run.exportAs(u"crafting"_s);
    QCOMPARE(fileBytes(run.path(u"crafting.zs"_s)), (expected + expected).toUtf8());
    QVERIFY(run.host.unexpected.isEmpty());
}

void tst_Vanilla::craftingAddWithEmptyName()
{
    Run run;
    FormInstance window(craftingWindow(), run.session);
    // The output box still says "必填": nothing is written, no suffix is drawn, and the box has the focus.
    window.click(u"添加一个配方1");
    QCOMPARE(window.text(u"编辑框1"), QString());
    QCOMPARE(window.text(u"编辑框4"), QString());
    QCOMPARE(run.session.state.RandomSuffix, 0);
    QCOMPARE(run.host.messages.size(), 1);
    QCOMPARE(run.host.messages[0].message, Message(Msg::StillRequired));
    QCOMPARE(run.host.messages[0].title, u"提醒"_s);
    QCOMPARE(window.focused(), u"编辑框13"_s);
    // An empty name is a name: with the output filled in, the recipe is written.
    window.setText(u"编辑框13", u"minecraft:stick"_s);
    window.click(u"添加一个配方1");
    QCOMPARE(window.text(u"编辑框1"),
             u"recipes.addShaped('CTa42',<minecraft:stick>*1,[[null,null,null],[null,null,null],[null,null,null]]);"
             "\r\n"_s);
    QCOMPARE(window.text(u"编辑框4"), QString());
}

// Texts that the windows used to write as the game could not read them, now written as it reads them, or not at all.
void tst_Vanilla::mendedStatements_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("typed"); // box, text, box, text, ...
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("written");
    QTest::addColumn<Msg>("said"); // Msg::None when nothing was said

    const QString crafting = u"CraftingWindow"_s;
    const QStringList output{u"编辑框13"_s, u"minecraft:stick"_s};
    QTest::newRow("a recipe name with quotes and a backslash")
        << crafting << output + QStringList{u"编辑框4"_s, u"it's \"C:\\x\""_s} << u"添加一个配方1"_s
        << u"recipes.addShaped('CTait\\'s \\\"C:\\\\x\\\"42',<minecraft:stick>*1,[[null,null,null],[null,null,null],"
           "[null,null,null]]);\r\n"_s
        << Msg::None;
    QTest::newRow("emptied grid cells are null")
        << crafting << output + QStringList{u"a"_s, u""_s, u"b"_s, u"<minecraft:planks>"_s, u"c"_s, u"  "_s}
        << u"添加一个配方1"_s
        << u"recipes.addShaped('CTa42',<minecraft:stick>*1,[[null,<minecraft:planks>,null],[null,null,null],"
           "[null,null,null]]);\r\n"_s
        << Msg::None;
    QTest::newRow("the output typed in brackets")
        << crafting << QStringList{u"编辑框13"_s, u"<minecraft:stick>"_s, u"编辑框5"_s, u"4"_s} << u"添加一个配方1"_s
        << u"recipes.addShaped('CTa42',<minecraft:stick>*4,[[null,null,null],[null,null,null],[null,null,null]]);"
           "\r\n"_s
        << Msg::None;
    QTest::newRow("no count") << crafting << output + QStringList{u"编辑框5"_s, u""_s} << u"添加一个配方1"_s << QString()
                              << Msg::EmptyWholeNumber;
    QTest::newRow("a count with a space") << crafting << output + QStringList{u"编辑框5"_s, u"1 000"_s}
                                          << u"添加一个配方1"_s << QString() << Msg::NotAWholeNumber;
    QTest::newRow("a count with a decimal point") << crafting << output + QStringList{u"编辑框5"_s, u"1.5"_s}
                                                  << u"添加一个配方1"_s << QString() << Msg::NotAWholeNumber;
    QTest::newRow("removal of an ore name typed in brackets")
        << crafting
        << QStringList{u"组合框1"_s, u"删除一个无序合成"_s, u"编辑框2"_s, u"<minecraft:iron_block>"_s, u"编辑框3"_s,
                       u"<ore:ingotIron>"_s}
        << u"移除一个配方"_s << u"recipes.removeShapeless(<minecraft:iron_block>,<ore:ingotIron>,false);\r\n"_s
        << Msg::None;

    const QString furnace = u"FurnaceWindow"_s;
    const QStringList smelt{u"编辑框4"_s, u"minecraft:iron_ingot"_s, u"编辑框5"_s, u"<ore:oreIron>"_s};
    QTest::newRow("furnace: experience as typed, blanks and all")
        << furnace << smelt + QStringList{u"编辑框6"_s, u" 0.7"_s} << u"修改工作台配方1"_s
        << u"furnace.addRecipe(<minecraft:iron_ingot>,<ore:oreIron>, 0.7);\r\n"_s << Msg::None;
    QTest::newRow("furnace: experience that is no number")
        << furnace << smelt + QStringList{u"编辑框6"_s, u"0,7"_s} << u"修改工作台配方1"_s << QString()
        << Msg::NotADecimalNumber;
    QTest::newRow("furnace: experience with a point and nothing after")
        << furnace << smelt + QStringList{u"编辑框6"_s, u"1."_s} << u"修改工作台配方1"_s << QString()
        << Msg::NotADecimalNumber;
    QTest::newRow("furnace: a burn time below zero")
        << furnace << QStringList{u"编辑框7"_s, u"minecraft:coal"_s, u"编辑框8"_s, u"-5"_s} << u"修改工作台配方2"_s
        << QString() << Msg::NotAWholeNumber;
    QTest::newRow("furnace: an empty fuel") << furnace << QStringList{u"编辑框8"_s, u"100"_s} << u"修改工作台配方2"_s
                                            << QString() << Msg::StatementNotReadable;
}

void tst_Vanilla::mendedStatements()
{
    QFETCH(QString, window);
    QFETCH(QStringList, typed);
    QFETCH(QString, button);
    QFETCH(QString, written);
    QFETCH(Msg, said);
    Run run;
    FormInstance form(*windowCatalog().value(window), run.session);
    type(form, typed);
    form.click(button);
    QCOMPARE(form.text(window == u"CraftingWindow" ? u"编辑框1" : u"编辑框2"), written);
    QCOMPARE(run.host.messages.size(), said == Msg::None ? 0 : 1);
    if (said != Msg::None)
        QCOMPARE(run.host.messages[0].message.id(), said);
}

// Whatever is typed stays in its box as typed; a statement the game could not read is not written.
void tst_Vanilla::oddInputIsTakenAsTyped()
{
    Run run;
    FormInstance window(furnaceWindow(), run.session);
    const QString odd = u"a'\"<>[]\\\r\n写入\u00A0😀"_s;
    window.setText(u"编辑框7", odd);
    window.setText(u"编辑框8", QString(100000, u'9'));
    window.click(u"修改工作台配方2");
    QCOMPARE(window.text(u"编辑框2"), QString());
    QCOMPARE(window.text(u"编辑框7"), odd);
    QCOMPARE(window.text(u"编辑框8"), QString(100000, u'9'));
    QCOMPARE(run.host.messages.size(), 1);
    QCOMPARE(run.host.messages[0].message.id(), Msg::StatementNotReadable);
    QCOMPARE(window.focused(), u"编辑框7"_s);
    // The burn time alone is too large for the game to read as a number.
    window.setText(u"编辑框7", u"minecraft:stick"_s);
    window.click(u"修改工作台配方2");
    QCOMPARE(window.text(u"编辑框2"), QString());
    QCOMPARE(run.host.messages.size(), 2);
    QCOMPARE(run.host.messages[1].message.id(), Msg::StatementNotReadable);
    QCOMPARE(window.focused(), u"编辑框8"_s);
    window.setText(u"编辑框8", u"9"_s.repeated(18));
    window.click(u"修改工作台配方2");
    QCOMPARE(window.text(u"编辑框2"), u"furnace.setFuel(<minecraft:stick>,"_s + u"9"_s.repeated(18) + u");\r\n"_s);
    window.click(u"添加一个配方2");
    QCOMPARE(run.session.state.ExportPayload, window.text(u"编辑框2").toUtf8());
}

void tst_Vanilla::furnaceRemoval_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("appended");
    QTest::newRow("untouched") << QString() << QString();
    QTest::newRow("every recipe of the output ignores Input")
        << u"删除所有Output的熔炉配方"_s << u"furnace.remove(<o:x>);\r\n"_s;
    QTest::newRow("output from input") << u"删除所有以input为输入的output配方"_s
                                       << u"furnace.remove(<o:x>,<i:y>);\r\n"_s;
    QTest::newRow("case differs") << u"删除所有output的熔炉配方"_s << QString();
}

void tst_Vanilla::furnaceRemoval()
{
    QFETCH(QString, mode);
    QFETCH(QString, appended);
    Run run;
    FormInstance window(furnaceWindow(), run.session);
    window.setText(u"组合框1", mode);
    window.setText(u"编辑框3", u"o:x"_s);
    window.setText(u"编辑框1", u"i:y"_s);
    window.click(u"修改工作台配方");
    QCOMPARE(window.text(u"编辑框2"), appended);
}

void tst_Vanilla::furnaceSessionToFile()
{
    Run run;
    run.host.expect(u"FurnaceWindow"_s, [&](FormInstance &window) {
        window.setText(u"编辑框3", u"minecraft:iron_ingot"_s);
        window.setText(u"编辑框1", u"minecraft:iron_ore"_s);
        window.setText(u"组合框1", u"删除所有Output的熔炉配方"_s);
        window.click(u"修改工作台配方");
        window.setText(u"组合框1", u"删除所有以input为输入的output配方"_s);
        window.click(u"修改工作台配方");
        window.setText(u"编辑框4", u"minecraft:iron_ingot"_s);
        window.setText(u"编辑框5", u"minecraft:iron_ore"_s);
        window.setText(u"编辑框6", u"0.7"_s);
        window.click(u"修改工作台配方1");
        // Without the experience nothing is written: the game would not read "...,);".
        window.setText(u"编辑框6", QString());
        window.click(u"修改工作台配方1");
        window.setText(u"编辑框7", u"minecraft:stick"_s);
        window.setText(u"编辑框8", u"100"_s);
        window.click(u"修改工作台配方2");
        window.click(u"添加一个配方2");
        window.click(u"添加一个配方2");
    });
    run.main.click(u"修改工作台配方2");
    const QString expected = u"furnace.remove(<minecraft:iron_ingot>);\r\n"
                             "furnace.remove(<minecraft:iron_ingot>,<minecraft:iron_ore>);\r\n"
                             "furnace.addRecipe(<minecraft:iron_ingot>,<minecraft:iron_ore>,0.7);\r\n"
                             "furnace.setFuel(<minecraft:stick>,100);\r\n"_s;
    QCOMPARE(run.host.messages.size(), 1);
    QCOMPARE(run.host.messages[0].message, Message(Msg::EmptyDecimalNumber));
    run.exportAs(u"furnace"_s);
    QCOMPARE(fileBytes(run.path(u"furnace.zs"_s)), (expected + expected).toUtf8());
}

void tst_Vanilla::commitsCollectInOrder()
{
    Run run;
    run.host.expect(u"CraftingWindow"_s, [](FormInstance &window) {
        window.click(u"添加一个配方2"); // an empty box commits nothing
        window.setText(u"编辑框1", u"合成\r\n"_s);
        window.click(u"添加一个配方2");
    });
    run.host.expect(u"FurnaceWindow"_s, [](FormInstance &window) {
        window.setText(u"编辑框2", u"熔炉\r\n"_s);
        window.click(u"添加一个配方2");
    });
    // Closed without a commit: nothing reaches the payload.
    run.host.expect(u"CraftingWindow"_s, [](FormInstance &window) {
        window.setText(u"编辑框2", u"x"_s);
        window.setText(u"组合框1", u"删除一个有序合成"_s);
        window.click(u"移除一个配方");
    });
    run.main.click(u"修改工作台配方");
    run.main.click(u"修改工作台配方2");
    run.main.click(u"修改工作台配方");
    QCOMPARE(run.session.state.ExportPayload, u"合成\r\n熔炉\r\n"_s.toUtf8());
    QVERIFY(run.host.pending().isEmpty());
}

QTEST_GUILESS_MAIN(tst_Vanilla)
#include "tst_vanilla.moc"
