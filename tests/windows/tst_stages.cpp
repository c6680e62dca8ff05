// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/check.h"
#include "mods/mod_windows.h"
#include "scripted_host.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace qm;
using namespace qm::test;

namespace {

// What GameStageWindow's box holds as it opens.
const QString imports = u"import crafttweaker.item.IItemStack;\r\nimport crafttweaker.item.IIngredient;\r\n"_s;

const FormTemplate &stageWindow(const QString &id)
{
    return id == u"GameStageWindow" ? gameStageWindow() : gameStage2Window();
}

QString outputBox(const QString &id)
{
    return id == u"GameStageWindow" ? u"编辑框1"_s : u"编辑框2"_s;
}

// The batch rows of each window, in table order: switch, button, id box.
struct BatchRow
{
    const char16_t *window;
    const char16_t *checkBox;
    const char16_t *button;
    const char16_t *idBox;
};
const BatchRow batchRows[] = {
    {u"GameStageWindow", u"选择框3", u"添加维度限制2", u"编辑框5"},
    {u"GameStageWindow", u"选择框1", u"添加维度限制6", u"编辑框15"},
    {u"GameStageWindow", u"选择框2", u"添加维度限制7", u"编辑框16"},
    {u"GameStage2Window", u"选择框2", u"修改工作台配方6", u"编辑框1"},
    {u"GameStage2Window", u"选择框1", u"修改工作台配方1", u"编辑框3"},
};

void addBatchRows()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("checkBox");
    QTest::addColumn<QString>("button");
    for (const BatchRow &row : batchRows) {
        const QString window = QString::fromUtf16(row.window);
        const QString checkBox = QString::fromUtf16(row.checkBox);
        QTest::newRow((window + u' ' + checkBox).toUtf8()) << window << checkBox << QString::fromUtf16(row.button);
    }
}

// Stages and ids typed into every batch row, so that a row that reads its own box shows it.
const QStringList rowTexts{u"编辑框6"_s,  u"s1"_s,       u"编辑框5"_s,  u"own:mob"_s, u"编辑框14"_s, u"s2"_s,
                           u"编辑框15"_s, u"own:item"_s, u"编辑框17"_s, u"s3"_s,      u"编辑框16"_s, u"own:name"_s};
const QStringList rowTexts2{u"编辑框6"_s, u"s1"_s, u"编辑框1"_s, u"own:block"_s,
                            u"编辑框4"_s, u"s2"_s, u"编辑框3"_s, u"own:item"_s};

// Opens the window, fills every batch row, ticks one switch, presses one button: what the press appended.
QString pressTicked(Run &run, const QString &window, const QString &checkBox, const QString &button)
{
    FormInstance form(stageWindow(window), run.session);
    form.runCreated();
    const QString opened = form.text(outputBox(window));
    type(form, window == u"GameStageWindow" ? rowTexts : rowTexts2);
    form.setChecked(checkBox, true);
    form.click(button);
    return form.text(outputBox(window)).mid(opened.size());
}

} // namespace

class tst_Stages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void buttons_data();
    void buttons();
    void pressesThatWriteNothing_data();
    void pressesThatWriteNothing();
    void oneSwitchTicked_data();
    void oneSwitchTicked();
    void batchWithoutImport_data();
    void batchWithoutImport();
    void batchOverShortenedFile_data();
    void batchOverShortenedFile();
    void exportRightAfterOpening_data();
    void exportRightAfterOpening();
    void stageImportsLeadTheScript_data();
    void stageImportsLeadTheScript();
};

void tst_Stages::buttons_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("typed");   // box, text, box, text, ...
    QTest::addColumn<QStringList>("presses"); // buttons, in order
    QTest::addColumn<QString>("appended");    // behind what the box held as it opened

    const QString stage = u"GameStageWindow"_s;
    QTest::newRow("dimension, id without quotes")
        << stage << QStringList{u"编辑框7"_s, u"s1"_s, u"编辑框2"_s, u"-1"_s} << QStringList{u"添加维度限制"_s}
        << u"mods.DimensionStages.addDimensionStage('s1',-1);\r\n"_s;
    QTest::newRow("item") << stage << QStringList{u"编辑框4"_s, u"s1"_s, u"编辑框3"_s, u"minecraft:egg"_s}
                          << QStringList{u"添加维度限制1"_s}
                          << u"mods.ItemStages.addItemStage('s1',<minecraft:egg>);\r\n"_s;
    QTest::newRow("mob, its own box") << stage
                                      << QStringList{u"编辑框6"_s, u"s1"_s, u"编辑框5"_s, u"minecraft:zombie"_s}
                                      << QStringList{u"添加维度限制2"_s}
                                      << u"mods.MobStages.addStage('s1','minecraft:zombie');\r\n"
                                         "mods.MobStages.toggleSpawner('minecraft:zombie',true);\r\n"_s;
    QTest::newRow("stage import ends with a semicolon")
        << stage << QStringList{u"编辑框8"_s, u"s1"_s} << QStringList{u"添加维度限制3"_s}
        << u"import scripts.crafttweaker.stages.stages1;\r\n"_s;
    QTest::newRow("add stage") << stage << QStringList{u"编辑框9"_s, u"s1"_s} << QStringList{u"添加维度限制4"_s}
                               << u"addGameStage('s1');\r\n"_s;
    QTest::newRow("add stage, empty box")
        << stage << QStringList{} << QStringList{u"添加维度限制4"_s} << u"addGameStage('');\r\n"_s;
    QTest::newRow("remove stage") << stage << QStringList{u"编辑框10"_s, u"s1"_s} << QStringList{u"添加维度限制5"_s}
                                  << u"removeGameStage('s1');\r\n"_s;
    QTest::newRow("staged recipe, only the stage and the output typed")
        << stage << QStringList{u"编辑框12"_s, u"s1"_s, u"编辑框13"_s, u"minecraft:torch"_s}
        << QStringList{u"添加一个配方1"_s}
        << u"mods.recipestages.Recipes.addShaped('s1',<minecraft:torch>*1,[[null,null,null],[null,null,null],"
           "[null,null,null]]);\r\n"_s;
    QTest::newRow("staged recipe, emptied cells are null, brackets typed around the output taken off")
        << stage
        << QStringList{u"编辑框12"_s, u"s1"_s, u"编辑框13"_s, u"<minecraft:torch>"_s, u"a"_s, u""_s, u"b"_s,
                       u"<ore:stickWood>"_s, u"c"_s, u" "_s, u"e"_s, u"<minecraft:coal:*>"_s}
        << QStringList{u"添加一个配方1"_s}
        << u"mods.recipestages.Recipes.addShaped('s1',<minecraft:torch>*1,[[null,<ore:stickWood>,null],"
           "[null,<minecraft:coal:*>,null],[null,null,null]]);\r\n"_s;
    QTest::newRow("staged recipe, grid row by row")
        << stage
        << QStringList{u"编辑框12"_s, u"s1"_s,    u"编辑框13"_s, u"minecraft:torch"_s, u"编辑框11"_s, u"4"_s,
                       u"a"_s,        u"<a:1>"_s, u"b"_s,        u"<b:2>"_s,           u"c"_s,        u"<c:3>"_s,
                       u"d"_s,        u"<d:4>"_s, u"e"_s,        u"<e:5>"_s,           u"f"_s,        u"<f:6>"_s,
                       u"g"_s,        u"<g:7>"_s, u"h"_s,        u"<h:8>"_s,           u"i"_s,        u"<i:9>"_s}
        << QStringList{u"添加一个配方1"_s}
        << u"mods.recipestages.Recipes.addShaped('s1',<minecraft:torch>*4,[[<a:1>,<b:2>,<c:3>],[<d:4>,<e:5>,<f:6>],"
           "[<g:7>,<h:8>,<i:9>]]);\r\n"_s;
    QTest::newRow("recipe by output") << stage
                                      << QStringList{u"编辑框14"_s, u"s1"_s, u"编辑框15"_s, u"minecraft:stick"_s}
                                      << QStringList{u"添加维度限制6"_s}
                                      << u"mods.recipestages.Recipes.setRecipeStage('s1',<minecraft:stick>);\r\n"_s;
    QTest::newRow("recipe by name, in quotes")
        << stage << QStringList{u"编辑框17"_s, u"s1"_s, u"编辑框16"_s, u"minecraft:stick"_s}
        << QStringList{u"添加维度限制7"_s}
        << u"mods.recipestages.Recipes.setRecipeStage('s1','minecraft:stick');\r\n"_s;
    QTest::newRow("colour: stage, red, green, blue")
        << stage
        << QStringList{u"编辑框19"_s, u"s1"_s, u"编辑框18"_s, u"255"_s, u"编辑框21"_s, u"0"_s, u"编辑框20"_s, u"128"_s}
        << QStringList{u"添加一个配方2"_s} << u"mods.tieredtooltips.colorStage('s1','255','0','128');\r\n"_s;
    QTest::newRow("tool crafting, no line break")
        << stage << QStringList{u"编辑框22"_s, u"s1"_s} << QStringList{u"添加维度限制8"_s}
        << u"mods.TinkerStages.addGeneralCraftingStage('s1');"_s;
    QTest::newRow("part building, no line break")
        << stage << QStringList{u"编辑框23"_s, u"s1"_s} << QStringList{u"添加维度限制9"_s}
        << u"mods.TinkerStages.addGeneralPartBuildingStage('s1');"_s;
    QTest::newRow("by mod: stage, then mod")
        << stage << QStringList{u"编辑框26"_s, u"s1"_s, u"编辑框25"_s, u"tconstruct"_s}
        << QStringList{u"添加维度限制11"_s}
        << u"mods.recipestages.Recipes.setRecipeStageByMod('s1','tconstruct');\r\n"_s;
    QTest::newRow("Waila, no line break")
        << stage << QStringList{u"编辑框24"_s, u"s2"_s} << QStringList{u"添加维度限制10"_s}
        << u"mods.WailaStages.addWailaStage('s2');"_s;
    QTest::newRow("tool then Waila on one line")
        << stage << QStringList{u"编辑框22"_s, u"s1"_s, u"编辑框24"_s, u"s2"_s}
        << QStringList{u"添加维度限制8"_s, u"添加维度限制10"_s, u"添加维度限制4"_s}
        << u"mods.TinkerStages.addGeneralCraftingStage('s1');mods.WailaStages.addWailaStage('s2');addGameStage('');\r\n"_s;
    QTest::newRow("typed text escaped") << stage << QStringList{u"编辑框9"_s, u"a'\"<>\r\n石"_s}
                                        << QStringList{u"添加维度限制4"_s}
                                        << u"addGameStage('a\\'\\\"<>\\r\\n石');\r\n"_s;
    QTest::newRow("every stage and name escaped")
        << stage
        << QStringList{u"编辑框7"_s,  u"it's"_s,          u"编辑框2"_s,  u"-1"_s,     u"编辑框4"_s,  u"say \"hi\""_s,
                       u"编辑框3"_s,  u"<ore:ingotIron>"_s, u"编辑框10"_s, u"C:\\x"_s, u"编辑框14"_s, u"a'b"_s,
                       u"编辑框15"_s, u"<minecraft:stick>"_s, u"编辑框17"_s, u"'"_s, u"编辑框16"_s, u"it's:name"_s,
                       u"编辑框19"_s, u"阶段 一"_s, u"编辑框18"_s, u"2'5"_s, u"编辑框21"_s, u"\\"_s,
                       u"编辑框20"_s, u"\""_s, u"编辑框22"_s, u"t'1"_s, u"编辑框23"_s, u"t\"2"_s,
                       u"编辑框26"_s, u"m'"_s, u"编辑框25"_s, u"tc\\x"_s, u"编辑框24"_s, u"w'"_s}
        << QStringList{u"添加维度限制"_s,   u"添加维度限制1"_s,  u"添加维度限制5"_s,  u"添加维度限制6"_s,
                       u"添加维度限制7"_s,  u"添加一个配方2"_s,  u"添加维度限制8"_s,  u"添加维度限制9"_s,
                       u"添加维度限制11"_s, u"添加维度限制10"_s}
        << u"mods.DimensionStages.addDimensionStage('it\\'s',-1);\r\n"
           "mods.ItemStages.addItemStage('say \"hi\"',<ore:ingotIron>);\r\n"
           "removeGameStage('C:\\\\x');\r\n"
           "mods.recipestages.Recipes.setRecipeStage('a\\'b',<minecraft:stick>);\r\n"
           "mods.recipestages.Recipes.setRecipeStage('\\'','it\\'s:name');\r\n"
           "mods.tieredtooltips.colorStage('阶段 一','2\\'5','\\\\','\"');\r\n"
           "mods.TinkerStages.addGeneralCraftingStage('t\\'1');"
           "mods.TinkerStages.addGeneralPartBuildingStage('t\"2');"
           "mods.recipestages.Recipes.setRecipeStageByMod('m\\'','tc\\\\x');\r\n"
           "mods.WailaStages.addWailaStage('w\\'');"_s;
    QTest::newRow("a stage import pressed twice is written once")
        << stage << QStringList{u"编辑框8"_s, u"_ores"_s} << QStringList{u"添加维度限制3"_s, u"添加维度限制3"_s}
        << u"import scripts.crafttweaker.stages.stage_ores;\r\n"_s;
    QTest::newRow("a stage import may begin with a digit: it follows \"stage\"")
        << stage << QStringList{u"编辑框8"_s, u"1"_s} << QStringList{u"添加维度限制3"_s}
        << u"import scripts.crafttweaker.stages.stage1;\r\n"_s;

    const QString addOn = u"GameStage2Window"_s;
    QTest::newRow("block, upper row") << addOn << QStringList{u"编辑框6"_s, u"s1"_s, u"编辑框1"_s, u"minecraft:ice"_s}
                                      << QStringList{u"修改工作台配方6"_s}
                                      << u"mods.orestages.OreStages.addReplacement('s1',<minecraft:ice>);\r\n"_s;
    QTest::newRow("item, lower row") << addOn << QStringList{u"编辑框4"_s, u"s1"_s, u"编辑框3"_s, u"minecraft:egg"_s}
                                     << QStringList{u"修改工作台配方1"_s}
                                     << u"mods.ItemStages.setUnfamiliarName('s1',<minecraft:egg>);\r\n"_s;
    QTest::newRow("add-on stage import ends with a semicolon")
        << addOn << QStringList{u"编辑框8"_s, u"_ores"_s} << QStringList{u"添加维度限制3"_s}
        << u"import scripts.crafttweaker.stages.stage_ores;\r\n"_s;
    QTest::newRow("add-on, empty stage boxes")
        << addOn << QStringList{u"编辑框1"_s, u"minecraft:ice"_s, u"编辑框3"_s, u"minecraft:egg"_s}
        << QStringList{u"修改工作台配方6"_s, u"修改工作台配方1"_s, u"添加维度限制3"_s}
        << u"import scripts.crafttweaker.stages.stage;\r\n"
           "mods.orestages.OreStages.addReplacement('',<minecraft:ice>);\r\n"
           "mods.ItemStages.setUnfamiliarName('',<minecraft:egg>);\r\n"_s;
    QTest::newRow("add-on, stages escaped, ids typed in brackets")
        << addOn << QStringList{u"编辑框6"_s, u"ore's"_s, u"编辑框1"_s, u"<ore:oreIron>"_s, u"编辑框4"_s, u"\"x\""_s,
                                u"编辑框3"_s, u"<minecraft:egg>"_s}
        << QStringList{u"修改工作台配方6"_s, u"修改工作台配方1"_s}
        << u"mods.orestages.OreStages.addReplacement('ore\\'s',<ore:oreIron>);\r\n"
           "mods.ItemStages.setUnfamiliarName('\"x\"',<minecraft:egg>);\r\n"_s;
}

void tst_Stages::buttons()
{
    QFETCH(QString, window);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, presses);
    QFETCH(QString, appended);
    Run run;
    FormInstance form(stageWindow(window), run.session);
    form.runCreated();
    const QString opened = form.text(outputBox(window));
    QCOMPARE(opened, window == u"GameStageWindow" ? imports : QString());
    type(form, typed);
    for (const QString &button : presses)
        form.click(button);
    QCOMPARE(form.text(outputBox(window)), opened + appended);
    QVERIFY(run.host.messages.isEmpty());
    QVERIFY(run.host.opened.isEmpty());
}

void tst_Stages::pressesThatWriteNothing_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("typed"); // box, text, box, text, ...
    QTest::addColumn<QString>("button");
    QTest::addColumn<Msg>("said");
    QTest::addColumn<QString>("focused"); // the box the user is sent to

    const QString stage = u"GameStageWindow"_s;
    const QString addOn = u"GameStage2Window"_s;
    QTest::newRow("stage import with a Chinese name")
        << stage << QStringList{u"编辑框8"_s, u"阶段一"_s} << u"添加维度限制3"_s << Msg::NotANamePart << u"编辑框8"_s;
    QTest::newRow("stage import with a space") << addOn << QStringList{u"编辑框8"_s, u"one two"_s} << u"添加维度限制3"_s
                                               << Msg::NotANamePart << u"编辑框8"_s;
    QTest::newRow("stage import with a dot") << stage << QStringList{u"编辑框8"_s, u"a.b"_s} << u"添加维度限制3"_s
                                             << Msg::NotANamePart << u"编辑框8"_s;
    QTest::newRow("staged recipe, the output still says 必填")
        << stage << QStringList{u"编辑框12"_s, u"s1"_s} << u"添加一个配方1"_s << Msg::StillRequired << u"编辑框13"_s;
    QTest::newRow("staged recipe, no count")
        << stage << QStringList{u"编辑框13"_s, u"minecraft:torch"_s, u"编辑框11"_s, QString()} << u"添加一个配方1"_s
        << Msg::EmptyWholeNumber << u"编辑框11"_s;
    QTest::newRow("staged recipe, a count with a space")
        << stage << QStringList{u"编辑框13"_s, u"minecraft:torch"_s, u"编辑框11"_s, u"1 000"_s} << u"添加一个配方1"_s
        << Msg::NotAWholeNumber << u"编辑框11"_s;
    QTest::newRow("dimension that is no number")
        << stage << QStringList{u"编辑框7"_s, u"s1"_s, u"编辑框2"_s, u"nether"_s} << u"添加维度限制"_s
        << Msg::NotASignedNumber << u"编辑框2"_s;
    QTest::newRow("dimension left empty") << stage << QStringList{u"编辑框7"_s, u"s1"_s} << u"添加维度限制"_s
                                          << Msg::EmptySignedNumber << u"编辑框2"_s;
    QTest::newRow("item left empty") << stage << QStringList{u"编辑框4"_s, u"s1"_s} << u"添加维度限制1"_s
                                     << Msg::StatementNotReadable << u"编辑框3"_s;
    QTest::newRow("add-on block left empty") << addOn << QStringList{u"编辑框6"_s, u"s1"_s} << u"修改工作台配方6"_s
                                             << Msg::StatementNotReadable << u"编辑框1"_s;
    QTest::newRow("an id with a quote in it")
        << stage << QStringList{u"编辑框4"_s, u"s1"_s, u"编辑框3"_s, u"minecraft:egg'"_s} << u"添加维度限制1"_s
        << Msg::StatementNotReadable << u"编辑框3"_s;
}

void tst_Stages::pressesThatWriteNothing()
{
    QFETCH(QString, window);
    QFETCH(QStringList, typed);
    QFETCH(QString, button);
    QFETCH(Msg, said);
    QFETCH(QString, focused);
    Run run;
    FormInstance form(stageWindow(window), run.session);
    form.runCreated();
    const QString opened = form.text(outputBox(window));
    type(form, typed);
    form.click(button);
    QCOMPARE(form.text(outputBox(window)), opened);
    QCOMPARE(run.host.messages.size(), 1);
    QCOMPARE(run.host.messages[0].message.id(), said);
    QCOMPARE(run.host.messages[0].title, u"提醒"_s);
    QCOMPARE(form.focused(), focused);
}

void tst_Stages::oneSwitchTicked_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("checkBox");
    QTest::addColumn<QString>("appended"); // every batch row pressed, in table order
    QTest::newRow("GameStageWindow mob row, pairs per id")
        << u"GameStageWindow"_s << u"选择框3"_s
        << u"mods.MobStages.addStage('s1','minecraft:zombie');\r\n"
           "mods.MobStages.toggleSpawner('minecraft:zombie',true);\r\n"
           "mods.MobStages.addStage('s1','minecraft:creeper');\r\n"
           "mods.MobStages.toggleSpawner('minecraft:creeper',true);\r\n"
           "mods.recipestages.Recipes.setRecipeStage('s2',<own:item>);\r\n"
           "mods.recipestages.Recipes.setRecipeStage('s3','own:name');\r\n"_s;
    QTest::newRow("GameStageWindow recipe-output row")
        << u"GameStageWindow"_s << u"选择框1"_s
        << u"mods.MobStages.addStage('s1','own:mob');\r\n"
           "mods.MobStages.toggleSpawner('own:mob',true);\r\n"
           "mods.recipestages.Recipes.setRecipeStage('s2',<minecraft:zombie>);\r\n"
           "mods.recipestages.Recipes.setRecipeStage('s2',<minecraft:creeper>);\r\n"
           "mods.recipestages.Recipes.setRecipeStage('s3','own:name');\r\n"_s;
    QTest::newRow("GameStageWindow recipe-name row")
        << u"GameStageWindow"_s << u"选择框2"_s
        << u"mods.MobStages.addStage('s1','own:mob');\r\n"
           "mods.MobStages.toggleSpawner('own:mob',true);\r\n"
           "mods.recipestages.Recipes.setRecipeStage('s2',<own:item>);\r\n"
           "mods.recipestages.Recipes.setRecipeStage('s3','minecraft:zombie');\r\n"
           "mods.recipestages.Recipes.setRecipeStage('s3','minecraft:creeper');\r\n"_s;
    QTest::newRow("GameStage2Window block row")
        << u"GameStage2Window"_s << u"选择框2"_s
        << u"mods.orestages.OreStages.addReplacement('s1',<minecraft:zombie>);\r\n"
           "mods.orestages.OreStages.addReplacement('s1',<minecraft:creeper>);\r\n"
           "mods.ItemStages.setUnfamiliarName('s2',<own:item>);\r\n"_s;
    QTest::newRow("GameStage2Window item row") << u"GameStage2Window"_s << u"选择框1"_s
                                               << u"mods.orestages.OreStages.addReplacement('s1',<own:block>);\r\n"
                                                  "mods.ItemStages.setUnfamiliarName('s2',<minecraft:zombie>);\r\n"
                                                  "mods.ItemStages.setUnfamiliarName('s2',<minecraft:creeper>);\r\n"_s;
}

void tst_Stages::oneSwitchTicked()
{
    QFETCH(QString, window);
    QFETCH(QString, checkBox);
    QFETCH(QString, appended);
    Run run;
    importList(run, u"minecraft:zombie\r\nminecraft:creeper"_s);
    run.host.messages.clear();
    FormInstance form(stageWindow(window), run.session);
    form.runCreated();
    const QString opened = form.text(outputBox(window));
    type(form, window == u"GameStageWindow" ? rowTexts : rowTexts2);
    form.setChecked(checkBox, true);
    for (const BatchRow &row : batchRows) {
        if (row.window == window)
            form.click(QString::fromUtf16(row.button));
    }
    QCOMPARE(form.text(outputBox(window)), opened + appended);
    QVERIFY(run.host.messages.isEmpty());
}

void tst_Stages::batchWithoutImport_data()
{
    addBatchRows();
}

void tst_Stages::batchWithoutImport()
{
    QFETCH(QString, window);
    QFETCH(QString, checkBox);
    QFETCH(QString, button);
    Run run;
    // A list file left by an earlier run does not count.
    QFile earlier(run.path(u"临时文件.txt"_s));
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("minecraft:stone\r\nminecraft:dirt");
    earlier.close();
    QCOMPARE(pressTicked(run, window, checkBox, button), QString());
    QVERIFY(run.host.messages.isEmpty());
}

void tst_Stages::batchOverShortenedFile_data()
{
    addBatchRows();
}

void tst_Stages::batchOverShortenedFile()
{
    QFETCH(QString, window);
    QFETCH(QString, checkBox);
    QFETCH(QString, button);
    Run run;
    importList(run, u"minecraft:zombie\r\nminecraft:creeper"_s);
    run.host.messages.clear();
    // Changed outside the program after the import: one of the two lines is gone.
    QFile changed(run.path(u"临时文件.txt"_s));
    QVERIFY(changed.open(QIODevice::WriteOnly | QIODevice::Truncate));
    changed.write("minecraft:zombie\r\n");
    changed.close();
    QCOMPARE(pressTicked(run, window, checkBox, button), QString());
    QCOMPARE(run.host.messages.size(), 1);
    QCOMPARE(run.host.messages[0].text,
             u"批量导入的列表文件在导入之后被改动过，这次没有生成任何语句：\n"_s
                 + QDir::toNativeSeparators(run.path(u"临时文件.txt"_s))
                 + u"\n原因：上次导入了 2 行，文件中现在只有 1 行\n请重新批量导入物品或方块id。"_s);
    QCOMPARE(run.host.messages[0].title, u"提醒"_s);
}

void tst_Stages::exportRightAfterOpening_data()
{
    QTest::addColumn<QString>("mainButton");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("typedByHand"); // put behind the box's text before the export
    QTest::addColumn<Bytes>("file");
    QTest::newRow("GameStageWindow: the two import lines")
        << u"修改工作台配方4"_s << u"GameStageWindow"_s << QString()
        << Bytes("import crafttweaker.item.IItemStack;\r\nimport crafttweaker.item.IIngredient;\r\n");
    QTest::newRow("GameStageWindow: and what was typed into the box")
        << u"修改工作台配方4"_s << u"GameStageWindow"_s << u"// 手写\r\n"_s
        << Bytes("import crafttweaker.item.IItemStack;\r\nimport crafttweaker.item.IIngredient;\r\n"
                 "// \xe6\x89\x8b\xe5\x86\x99\r\n");
    QTest::newRow("GameStage2Window: an empty file")
        << u"修改工作台配方6"_s << u"GameStage2Window"_s << QString() << Bytes();
}

void tst_Stages::exportRightAfterOpening()
{
    QFETCH(QString, mainButton);
    QFETCH(QString, window);
    QFETCH(QString, typedByHand);
    QFETCH(Bytes, file);
    Run run;
    // Something committed before is replaced, not extended.
    run.session.state.ExportPayload = "earlier";
    run.host.expect(window, [&](FormInstance &form) {
        const QString box = outputBox(window);
        form.setText(box, form.text(box) + typedByHand);
        form.click(u"修改工作台配方7");
        QCOMPARE(form.text(box), QString::fromUtf8(file));
    });
    run.host.expect(u"ExportWindow"_s, [&](FormInstance &exporter) {
        exporter.setText(u"编辑框4", run.path(u"stages"_s));
        exporter.click(u"添加一个配方2");
    });
    run.main.click(mainButton);
    QCOMPARE(run.host.opened, (QStringList{window, u"ExportWindow"_s}));
    QCOMPARE(run.host.deepest, 2);
    QCOMPARE(fileBytes(run.path(u"stages.zs"_s)), file);
    QVERIFY(run.host.pending().isEmpty());
}

void tst_Stages::stageImportsLeadTheScript_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("typed");     // the box's text before the presses; "\x01" keeps what it opened with
    QTest::addColumn<QStringList>("steps"); // "box=text" types, a bare name presses
    QTest::addColumn<QString>("box");       // the whole box afterwards

    const QString keep = u"\x01"_s;
    const QString stageImport = u"import scripts.crafttweaker.stages.stages1;\r\n"_s;
    const QString item = u"mods.ItemStages.addItemStage('s1',<minecraft:egg>);\r\n"_s;
    const QStringList typeItem{u"编辑框4=s1"_s, u"编辑框3=minecraft:egg"_s, u"编辑框8=s1"_s};
    QTest::newRow("import, then a restriction")
        << u"GameStageWindow"_s << keep << typeItem + QStringList{u"添加维度限制3"_s, u"添加维度限制1"_s}
        << imports + stageImport + item;
    QTest::newRow("a restriction, then the import")
        << u"GameStageWindow"_s << keep << typeItem + QStringList{u"添加维度限制1"_s, u"添加维度限制3"_s}
        << imports + stageImport + item;
    QTest::newRow("imports between restrictions, in the order pressed")
        << u"GameStageWindow"_s << keep
        << typeItem + QStringList{u"添加维度限制1"_s, u"添加维度限制3"_s, u"编辑框9=s2"_s,
                                  u"添加维度限制4"_s, u"编辑框8=s2"_s,    u"添加维度限制3"_s}
        << imports + stageImport + u"import scripts.crafttweaker.stages.stages2;\r\n"_s + item
               + u"addGameStage('s2');\r\n"_s;
    // A statement that ends without a line break does not hold the import on its line.
    QTest::newRow("after a statement without a line break")
        << u"GameStageWindow"_s << keep
        << QStringList{u"编辑框22=s1"_s, u"添加维度限制8"_s, u"编辑框8=s1"_s, u"添加维度限制3"_s}
        << imports + stageImport + u"mods.TinkerStages.addGeneralCraftingStage('s1');"_s;
    // Typed by hand: comments and blank lines among the imports, the window's imports taken out.
    QTest::newRow("comments and blank lines among the imports")
        << u"GameStageWindow"_s << u"#loader crafttweaker\r\n\r\nimport a.B;\r\n// stages\r\n\r\n"_s + item
        << QStringList{u"编辑框8=s1"_s, u"添加维度限制3"_s}
        << u"#loader crafttweaker\r\n\r\nimport a.B;\r\n"_s + stageImport + u"// stages\r\n\r\n"_s + item;
    QTest::newRow("no import yet: at the top")
        << u"GameStageWindow"_s << u"\r\n"_s + item << QStringList{u"编辑框8=s1"_s, u"添加维度限制3"_s}
        << stageImport + u"\r\n"_s + item;
    QTest::newRow("a box of imports alone: at the end, as typed")
        << u"GameStageWindow"_s << u"import a.B;"_s << QStringList{u"编辑框8=s1"_s, u"添加维度限制3"_s}
        << u"import a.B;"_s + stageImport;

    const QString ore = u"mods.orestages.OreStages.addReplacement('s1',<minecraft:ice>);\r\n"_s;
    const QStringList typeOre{u"编辑框6=s1"_s, u"编辑框1=minecraft:ice"_s, u"编辑框8=s1"_s};
    QTest::newRow("add-on: import, then a restriction")
        << u"GameStage2Window"_s << keep << typeOre + QStringList{u"添加维度限制3"_s, u"修改工作台配方6"_s}
        << stageImport + ore;
    QTest::newRow("add-on: a restriction, then the import")
        << u"GameStage2Window"_s << keep << typeOre + QStringList{u"修改工作台配方6"_s, u"添加维度限制3"_s}
        << stageImport + ore;
    QTest::newRow("add-on: a batch, then the import")
        << u"GameStage2Window"_s << keep
        << QStringList{u"选择框2"_s, u"编辑框6=s1"_s, u"修改工作台配方6"_s, u"编辑框8=s1"_s, u"添加维度限制3"_s}
        << stageImport
               + u"mods.orestages.OreStages.addReplacement('s1',<minecraft:zombie>);\r\n"
                 "mods.orestages.OreStages.addReplacement('s1',<minecraft:creeper>);\r\n"_s;
}

void tst_Stages::stageImportsLeadTheScript()
{
    QFETCH(QString, window);
    QFETCH(QString, typed);
    QFETCH(QStringList, steps);
    QFETCH(QString, box);
    Run run;
    importList(run, u"minecraft:zombie\r\nminecraft:creeper"_s);
    run.host.expect(window, [&](FormInstance &form) {
        const QString output = outputBox(window);
        if (typed != u"\x01")
            form.setText(output, typed);
        for (const QString &step : steps) {
            const qsizetype equals = step.indexOf(u'=');
            if (equals >= 0)
                form.setText(step.left(equals), step.mid(equals + 1));
            else if (step.startsWith(u"选择框"))
                form.setChecked(step, true);
            else
                form.click(step);
        }
        QCOMPARE(form.text(output), box);
        form.click(u"修改工作台配方7");
    });
    run.host.expect(u"ExportWindow"_s, [&](FormInstance &exporter) {
        exporter.setText(u"编辑框4", run.path(u"stages"_s));
        exporter.click(u"添加一个配方2");
    });
    run.main.click(window == u"GameStageWindow" ? u"修改工作台配方4"_s : u"修改工作台配方6"_s);
    QVERIFY(run.host.pending().isEmpty());
    const Bytes file = fileBytes(run.path(u"stages.zs"_s));
    QCOMPARE(file, box.toUtf8());
    // The game's parser takes the whole file.
    const QList<check::Problem> problems = check::checkScript(file);
    for (const check::Problem &problem : problems)
        qWarning("%d:%d %s", problem.line, problem.column, qUtf8Printable(check::describe(problem).chinese()));
    QVERIFY(problems.isEmpty());
}

QTEST_GUILESS_MAIN(tst_Stages)
#include "tst_stages.moc"
