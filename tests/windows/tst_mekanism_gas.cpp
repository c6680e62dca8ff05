// SPDX-License-Identifier: GPL-3.0-or-later
#include "mekanism/mekanism_windows.h"
#include "scripted_host.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace qm;
using namespace qm::test;

namespace {

// What the user typed, box by box, and the button pressed.
struct Press
{
    const char16_t *window;
    const char16_t *button;
    const char16_t *caption;
    QList<std::pair<const char16_t *, const char16_t *>> typed;
    const char16_t *appended;
};

const QString kept = u"kept;\r\n"_s;

} // namespace

class tst_MekanismGas : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void statementButtons_data();
    void statementButtons();
    void windowsAppendInClickOrder();
    void reopeningResetsTheBoxes_data();
    void reopeningResetsTheBoxes();
};

void tst_MekanismGas::statementButtons_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("typed"); // box, text, box, text, ...
    QTest::addColumn<QString>("appended");
    const Press presses[] = {
        {u"InjectionChamberWindow",
         u"修改工作台配方10",
         u"添加化学压射室配方",
         {{u"编辑框1", u"m:item"}, {u"编辑框2", u"g1"}, {u"编辑框3", u"m:product"}},
         u"mods.mekanism.chemical.injection.addRecipe(<m:item>, <gas:g1>, <m:product>);\r\n"},
        {u"InjectionChamberWindow",
         u"修改工作台配方1",
         u"删除化学压射室配方",
         {{u"编辑框4", u"m:product"}, {u"编辑框6", u"m:item"}, {u"编辑框5", u"g1"}},
         u"mods.mekanism.chemical.injection.removeRecipe(<m:product>, <m:item>, <gas:g1>);\r\n"},
        {u"InjectionChamberWindow",
         u"修改工作台配方2",
         u"删除化学压射室配方",
         {{u"编辑框7", u"m:product"}},
         u"mods.mekanism.chemical.injection.removeRecipe(<m:product>);\r\n"},
        {u"InjectionChamberWindow",
         u"修改工作台配方3",
         u"删除化学压射室所有配方",
         {},
         u"mods.mekanism.chemical.injection.removeAllRecipes();"},
        {u"OxidizerWindow",
         u"修改工作台配方1",
         u"添加化学氧化机配方",
         {{u"编辑框1", u"m:item"}, {u"编辑框2", u"g1"}},
         u"mods.mekanism.chemical.oxidizer.addRecipe(<m:item>, <gas:g1>);\r\n"},
        {u"OxidizerWindow",
         u"修改工作台配方2",
         u"删除化学氧化机配方",
         {{u"编辑框3", u"g1"}, {u"编辑框4", u"m:item"}},
         u"mods.mekanism.chemical.oxidizer.removeRecipe(<gas:g1>, <m:item>);\r\n"},
        {u"OxidizerWindow",
         u"修改工作台配方3",
         u"删除化学氧化机配方",
         {{u"编辑框5", u"g1"}},
         u"mods.mekanism.chemical.oxidizer.removeRecipe(<gas:g1>);\r\n"},
        {u"OxidizerWindow",
         u"修改工作台配方4",
         u"删除化学氧化机所有配方",
         {},
         u"mods.mekanism.chemical.oxidizer.removeAllRecipes();\r\n"},
        {u"WasherWindow",
         u"修改工作台配方2",
         u"添加化学清洗机配方",
         {{u"编辑框2", u"g1"}, {u"编辑框1", u"g2"}},
         u"mods.mekanism.chemical.washer.addRecipe(<gas:g1>, <gas:g2>);\r\n"},
        {u"WasherWindow",
         u"修改工作台配方1",
         u"删除化学清洗机配方",
         {{u"编辑框3", u"g2"}, {u"编辑框4", u"g1"}},
         u"mods.mekanism.chemical.washer.removeRecipe(<gas:g2>, <gas:g1>);\r\n"},
        {u"WasherWindow",
         u"修改工作台配方3",
         u"删除化学清洗机配方",
         {{u"编辑框5", u"g2"}},
         u"mods.mekanism.chemical.washer.removeRecipe(<gas:g2>);\r\n"},
        {u"WasherWindow",
         u"修改工作台配方4",
         u"删除化学清洗机所有配方",
         {},
         u"mods.mekanism.chemical.washer.removeAllRecipes();\r\n"},
        {u"SeparatorWindow",
         u"修改工作台配方10",
         u"添加电解分离器配方",
         {{u"编辑框1", u"water"}, {u"编辑框4", u"250"}, {u"编辑框3", u"g1"}, {u"编辑框2", u"g2"}},
         u"mods.mekanism.separator.addRecipe(<liquid:water>,250, <gas:g1>, <gas:g2>);\r\n"},
        {u"SeparatorWindow",
         u"修改工作台配方10",
         u"添加电解分离器配方",
         {},
         // "<liquid:>" and "<gas:>" name nothing: nothing is written.
         u""},
        {u"SeparatorWindow",
         u"修改工作台配方10",
         u"添加电解分离器配方",
         {{u"编辑框1", u"<liquid:water>"}, {u"编辑框4", u"12.5"}, {u"编辑框3", u"<hydrogen>"}, {u"编辑框2", u"oxygen"}},
         u"mods.mekanism.separator.addRecipe(<liquid:water>,12.5, <gas:hydrogen>, <gas:oxygen>);\r\n"},
        {u"SeparatorWindow",
         u"修改工作台配方1",
         u"删除电解分离器配方",
         {{u"编辑框8", u"water"}, {u"编辑框7", u"g1"}, {u"编辑框5", u"g2"}},
         u"mods.mekanism.separator.removeRecipe(<liquid:water>, <gas:g1>, <gas:g2>);\r\n"},
        {u"SeparatorWindow",
         u"修改工作台配方2",
         u"删除电解分离器配方",
         {{u"编辑框6", u"water"}},
         u"mods.mekanism.separator.removeRecipe(<liquid:water>);\r\n"},
        {u"SeparatorWindow",
         u"修改工作台配方3",
         u"删除电解分离器所有配方",
         {},
         u"mods.mekanism.separator.removeAllRecipes();\r\n"},
        {u"CompressorWindow",
         u"修改工作台配方1",
         u"添加锇压缩机配方",
         {{u"编辑框6", u"m:item"}, {u"编辑框5", u"g1"}, {u"编辑框4", u"m:product"}},
         u"mods.mekanism.compressor.addRecipe(<m:item>, <gas:g1>, <m:product>);\r\n"},
        {u"CompressorWindow",
         u"修改工作台配方10",
         u"删除锇压缩机配方",
         {{u"编辑框3", u"m:product"}, {u"编辑框1", u"m:item"}, {u"编辑框2", u"g1"}},
         u"mods.mekanism.compressor.removeRecipe(<m:product>, <m:item>, <gas:g1>);\r\n"},
        {u"CompressorWindow",
         u"修改工作台配方2",
         u"删除锇压缩机配方",
         {{u"编辑框7", u"m:product"}},
         u"mods.mekanism.compressor.removeRecipe(<m:product>);\r\n"},
        {u"CompressorWindow",
         u"修改工作台配方3",
         u"删除所有锇压缩机配方",
         {},
         u"mods.mekanism.compressor.removeAllRecipes();\r\n"},
        {u"ReactionWindow",
         u"修改工作台配方10",
         u"添加加压反应室配方",
         {{u"编辑框7", u"m:item"},
          {u"编辑框5", u"water"},
          {u"编辑框1", u"g1"},
          {u"编辑框3", u"m:product"},
          {u"编辑框8", u"g2"},
          {u"编辑框4", u"2000"},
          {u"编辑框2", u"100"}},
         u"mods.mekanism.reaction.addRecipe(<m:item>, <liquid:water>, <gas:g1>, <m:product>,<gas:g2>,2000,100);\r\n"},
        {u"ReactionWindow",
         u"修改工作台配方10",
         u"添加加压反应室配方",
         {},
         // Empty boxes: "<>" and "<gas:>" name nothing, so nothing is written.
         u""},
        {u"ReactionWindow",
         u"修改工作台配方10",
         u"添加加压反应室配方",
         {{u"编辑框7", u"<ore:dustSulfur>"},
          {u"编辑框5", u"<liquid:water>"},
          {u"编辑框1", u"<gas:hydrogen>"},
          {u"编辑框3", u"<mekanism:substrate>"},
          {u"编辑框8", u"<ethene>"},
          {u"编辑框4", u"0.5"},
          {u"编辑框2", u"100"}},
         u"mods.mekanism.reaction.addRecipe(<ore:dustSulfur>, <liquid:water>, <gas:hydrogen>, <mekanism:substrate>,"
         "<gas:ethene>,0.5,100);\r\n"},
        {u"ReactionWindow",
         u"修改工作台配方1",
         u"删除加压反应室所有配方",
         {},
         u"mods.mekanism.reaction.removeAllRecipes();\r\n"},
        {u"NeutronActivatorWindow",
         u"修改工作台配方1",
         u"添加太阳能中子活化器配方",
         {{u"编辑框1", u"g1"}, {u"编辑框2", u"g2"}},
         u"mods.mekanism.solarneutronactivator.addRecipe(<gas:g1>, <gas:g2>);\r\n"},
        {u"ThermalEvaporationWindow",
         u"修改工作台配方1",
         u"添加热力蒸馏塔配方",
         {{u"编辑框1", u"water"}, {u"编辑框2", u"brine"}},
         u"mods.mekanism.thermalevaporation.addRecipe(<liquid:water>, <liquid:brine>);\r\n"},
        // Text the game could not read is not written: an energy that is no number, a fluid with quotes in it.
        {u"SeparatorWindow",
         u"修改工作台配方10",
         u"添加电解分离器配方",
         {{u"编辑框1", u"water"}, {u"编辑框4", u"1e3 rf"}, {u"编辑框3", u"hydrogen"}, {u"编辑框2", u"oxygen"}},
         u""},
        {u"SeparatorWindow",
         u"修改工作台配方10",
         u"添加电解分离器配方",
         {{u"编辑框1", u" 水'\"<>\\😀"}, {u"编辑框3", u"hydrogen"}, {u"编辑框2", u"oxygen"}},
         u""},
    };
    int row = 0;
    for (const Press &press : presses) {
        QStringList typed;
        for (const auto &[box, text] : press.typed)
            typed << QString::fromUtf16(box) << QString::fromUtf16(text);
        const QString window = QString::fromUtf16(press.window);
        const QString button = QString::fromUtf16(press.button);
        QTest::addRow("%d %s %s", ++row, qPrintable(window), qPrintable(button))
            << window << button << QString::fromUtf16(press.caption) << typed << QString::fromUtf16(press.appended);
    }
}

void tst_MekanismGas::statementButtons()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(QStringList, typed);
    QFETCH(QString, appended);
    Run run;
    run.session.state.MekanismScript = kept;
    FormInstance form(*windowCatalog().value(window), run.session);
    QCOMPARE(form.text(button), caption);
    for (qsizetype i = 0; i + 1 < typed.size(); i += 2)
        form.setText(typed[i], typed[i + 1]);
    form.click(button);
    QCOMPARE(run.session.state.MekanismScript, kept + appended);
    form.click(button);
    QCOMPARE(run.session.state.MekanismScript, kept + appended + appended);
}

// The machine menu opens these windows one after another; the buffer collects across them.
void tst_MekanismGas::windowsAppendInClickOrder()
{
    Run run;
    run.host.expect(u"InjectionChamberWindow"_s, [](FormInstance &window) {
        window.setText(u"编辑框7", u"m:product"_s);
        window.click(u"修改工作台配方3");
        window.click(u"修改工作台配方2");
    });
    run.host.expect(u"SeparatorWindow"_s, [](FormInstance &window) {
        window.setText(u"编辑框1", u"water"_s);
        window.setText(u"编辑框3", u"hydrogen"_s);
        window.setText(u"编辑框2", u"oxygen"_s);
        window.click(u"修改工作台配方10");
    });
    run.host.expect(u"ReactionWindow"_s, [](FormInstance &window) { window.click(u"修改工作台配方10"); });
    run.host.expect(u"WasherWindow"_s, [](FormInstance &window) { window.click(u"修改工作台配方4"); });
    run.host.expect(u"InjectionChamberWindow"_s, [](FormInstance &window) { window.click(u"修改工作台配方3"); });
    run.host.expect(u"ThermalEvaporationWindow"_s, [](FormInstance &window) {
        window.setText(u"编辑框1", u"water"_s);
        window.setText(u"编辑框2", u"brine"_s);
        window.click(u"修改工作台配方1");
    });
    for (const QString &id : {u"InjectionChamberWindow"_s, u"SeparatorWindow"_s, u"ReactionWindow"_s, u"WasherWindow"_s,
                              u"InjectionChamberWindow"_s, u"ThermalEvaporationWindow"_s})
        openModal(run.session, id);
    QVERIFY(run.host.pending().isEmpty());
    QCOMPARE(run.session.state.MekanismScript,
             u"mods.mekanism.chemical.injection.removeAllRecipes();"
             "mods.mekanism.chemical.injection.removeRecipe(<m:product>);\r\n"
             "mods.mekanism.separator.addRecipe(<liquid:water>,1000, <gas:hydrogen>, <gas:oxygen>);\r\n"
             "mods.mekanism.chemical.washer.removeAllRecipes();\r\n"
             "mods.mekanism.chemical.injection.removeAllRecipes();"
             "mods.mekanism.thermalevaporation.addRecipe(<liquid:water>, <liquid:brine>);\r\n"_s);
}

void tst_MekanismGas::reopeningResetsTheBoxes_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("startAt1000"); // every other box starts empty
    QTest::newRow("InjectionChamberWindow") << u"InjectionChamberWindow"_s << QStringList();
    QTest::newRow("OxidizerWindow") << u"OxidizerWindow"_s << QStringList();
    QTest::newRow("WasherWindow") << u"WasherWindow"_s << QStringList();
    QTest::newRow("SeparatorWindow") << u"SeparatorWindow"_s << QStringList{u"编辑框4"_s};
    QTest::newRow("CompressorWindow") << u"CompressorWindow"_s << QStringList();
    QTest::newRow("ReactionWindow") << u"ReactionWindow"_s << QStringList{u"编辑框4"_s, u"编辑框2"_s};
    QTest::newRow("NeutronActivatorWindow") << u"NeutronActivatorWindow"_s << QStringList();
    QTest::newRow("ThermalEvaporationWindow") << u"ThermalEvaporationWindow"_s << QStringList();
}

void tst_MekanismGas::reopeningResetsTheBoxes()
{
    QFETCH(QString, window);
    QFETCH(QStringList, startAt1000);
    Run run;
    run.session.state.MekanismScript = kept;
    const FormTemplate &form = *windowCatalog().value(window);
    QStringList boxes;
    for (const ControlSpec &control : form.controls) {
        if (control.kind == ControlKind::EditBox)
            boxes << control.name;
    }
    QString collected;
    run.host.expect(window, [&](FormInstance &opened) {
        for (const QString &box : boxes)
            opened.setText(box, u"typed"_s);
        for (const ButtonHandler &click : form.clicks)
            opened.click(click.button);
        collected = run.session.state.MekanismScript;
    });
    run.host.expect(window, [&](FormInstance &opened) {
        for (const QString &box : boxes)
            QCOMPARE(opened.text(box), startAt1000.contains(box) ? u"1000"_s : QString());
    });
    openModal(run.session, window);
    openModal(run.session, window);
    QVERIFY(run.host.pending().isEmpty());
    QVERIFY(collected.size() > kept.size());
    QVERIFY(collected.startsWith(kept));
    QCOMPARE(run.session.state.MekanismScript, collected);
}

QTEST_GUILESS_MAIN(tst_MekanismGas)
#include "tst_mekanism_gas.moc"
