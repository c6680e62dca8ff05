// SPDX-License-Identifier: GPL-3.0-or-later
#include "mekanism/mekanism_windows.h"
#include "scripted_host.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace qm;
using namespace qm::test;

namespace {

// A button of a window and what pressing it gives.
struct ButtonRow
{
    const char16_t *window;
    const char16_t *button;
    const char16_t *gives;
};

template <size_t N>
void addButtonRows(const ButtonRow (&rows)[N], const char *givesColumn)
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>(givesColumn);
    for (const ButtonRow &row : rows) {
        const QString window = QString::fromUtf16(row.window);
        const QString button = QString::fromUtf16(row.button);
        QTest::newRow((window + u' ' + button).toUtf8()) << window << button << QString::fromUtf16(row.gives);
    }
}

// Every box holds its own number: 编辑框12 holds "v12" (a box that takes a number "12"), 组合框2 holds "c2".
void tagEveryBox(FormInstance &window)
{
    static const QRegularExpression number(u"\\d+$"_s);
    for (const ControlSpec &control : window.form().controls) {
        if (control.kind == ControlKind::EditBox)
            window.setText(control.name, (control.isNumberBox() ? QString() : u"v"_s)
                                             + number.match(control.name).captured());
        else if (control.kind == ControlKind::ComboBox)
            window.setText(control.name, u'c' + number.match(control.name).captured());
    }
}

QStringList boxTexts(const FormInstance &window)
{
    QStringList texts;
    for (const ControlSpec &control : window.form().controls) {
        if (control.kind == ControlKind::EditBox || control.kind == ControlKind::ComboBox)
            texts.append(window.text(control.name));
    }
    return texts;
}

const QString crusherAdd = u"mods.mekanism.crusher.addRecipe(<minecraft:iron_ore>, <mekanism:dust> * 2);\r\n"_s;

// In the crusher: its input and product, twice the product, then add.
void addCrusherRecipe(FormInstance &crusher)
{
    crusher.setText(u"编辑框1", u"minecraft:iron_ore"_s);
    crusher.setText(u"编辑框3", u"mekanism:dust"_s);
    crusher.setText(u"编辑框4", u"2"_s);
    crusher.click(u"修改工作台配方10");
}

} // namespace

class tst_Mekanism : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void statements_data();
    void statements();
    void statementsAsTyped_data();
    void statementsAsTyped();
    void windowsOpenFromTheirButtons_data();
    void windowsOpenFromTheirButtons();
    void statementsCollectInClickOrder();
    void terminalShowsAndReplacesTheScript();
    void writingAnEmptyBoxAsksFirst_data();
    void writingAnEmptyBoxAsksFirst();
    void exportReplacesThePayload();
    void reopeningResetsBoxesButKeepsTheScript();
};

void tst_Mekanism::statements_data()
{
    const ButtonRow rows[] = {
        {u"MekanismWindow", u"修改工作台配方10", u"mods.mekanism.chemical.crystallizer.addRecipe(<gas:v2>, <v3>);\r\n"},
        {u"MekanismWindow", u"修改工作台配方2",
         u"mods.mekanism.chemical.crystallizer.removeRecipe(<v4>, <gas:v5>);\r\n"},
        {u"MekanismWindow", u"修改工作台配方1", u"mods.mekanism.chemical.crystallizer.removeRecipe(<v1>);\r\n"},
        {u"MekanismWindow", u"修改工作台配方3", u"mods.mekanism.chemical.crystallizer.removeAllRecipes();\r\n"},
        {u"MekanismWindow", u"修改工作台配方7", u"mods.mekanism.chemical.dissolution.addRecipe(<v10>, <gas:v9>);\r\n"},
        {u"MekanismWindow", u"修改工作台配方5",
         u"mods.mekanism.chemical.dissolution.removeRecipe(<gas:v7>, <v6>);\r\n"},
        {u"MekanismWindow", u"修改工作台配方6", u"mods.mekanism.chemical.dissolution.removeRecipe(<gas:v8>);\r\n"},
        {u"MekanismWindow", u"修改工作台配方4", u"mods.mekanism.chemical.dissolution.removeAllRecipes();\r\n"},
        {u"MekanismWindow", u"修改工作台配方12",
         u"mods.mekanism.chemical.infuser.addRecipe(<gas:v15>,<gas:v16>,<gas:v17>);\r\n"},
        {u"MekanismWindow", u"修改工作台配方8",
         u"mods.mekanism.chemical.infuser.removeRecipe(<gas:v12>, <gas:v13>, <gas:v11>);\r\n"},
        {u"MekanismWindow", u"修改工作台配方11", u"mods.mekanism.chemical.infuser.removeRecipe(<gas:v14>);\r\n"},
        {u"MekanismWindow", u"修改工作台配方9", u"mods.mekanism.chemical.infuser.removeAllRecipes();\r\n"},
        {u"CombinerWindow", u"修改工作台配方10", u"mods.mekanism.combiner.addRecipe(<v1> * 4, <v2>, <v3>);\r\n"},
        {u"CombinerWindow", u"修改工作台配方1", u"mods.mekanism.combiner.removeRecipe(<v6> * 5, <v8>, <v7>);\r\n"},
        {u"CombinerWindow", u"修改工作台配方2", u"mods.mekanism.combiner.removeRecipe(<v9>);\r\n"},
        {u"CombinerWindow", u"修改工作台配方3", u"mods.mekanism.combiner.removeAllRecipes();\r\n"},
        {u"CrusherWindow", u"修改工作台配方10", u"mods.mekanism.crusher.addRecipe(<v1>, <v3> * 4);\r\n"},
        {u"CrusherWindow", u"修改工作台配方1", u"mods.mekanism.crusher.removeRecipe(<v5> * 2,<v6>);\r\n"},
        {u"CrusherWindow", u"修改工作台配方2", u"mods.mekanism.crusher.removeRecipe(<v7>);\r\n"},
        {u"CrusherWindow", u"修改工作台配方3", u"mods.mekanism.crusher.removeAllRecipes();\r\n"},
        {u"SmelterWindow", u"修改工作台配方10", u"mods.mekanism.smelter.addRecipe(<v1>, <v3>);\r\n"},
        {u"SmelterWindow", u"修改工作台配方1", u"mods.mekanism.smelter.removeRecipe(<v6>, <v5>);\r\n"},
        {u"SmelterWindow", u"修改工作台配方2", u"mods.mekanism.smelter.removeRecipe(<v7>);\r\n"},
        {u"SmelterWindow", u"修改工作台配方3", u"mods.mekanism.smelter.removeAllRecipes();\r\n"},
        {u"EnrichmentWindow", u"修改工作台配方10", u"mods.mekanism.enrichment.addRecipe(<v1>, <v3> * 4);\r\n"},
        {u"EnrichmentWindow", u"修改工作台配方1", u"mods.mekanism.enrichment.removeRecipe(<v6>, <v5> * 2);\r\n"},
        {u"EnrichmentWindow", u"修改工作台配方2", u"mods.mekanism.enrichment.removeRecipe(<v7>);\r\n"},
        {u"EnrichmentWindow", u"修改工作台配方3", u"mods.mekanism.enrichment.removeAllRecipes();\r\n"},
        {u"InfuserWindow", u"修改工作台配方8", u"mods.mekanism.infuser.addRecipe(c1,9, <v1> * 2, <v3> * 4);\r\n"},
        {u"InfuserWindow", u"修改工作台配方2", u"mods.mekanism.infuser.removeRecipe(<v7>, <v8>,c2);\r\n"},
        {u"InfuserWindow", u"修改工作台配方1", u"mods.mekanism.infuser.removeRecipe(<v10>);\r\n"},
        {u"InfuserWindow", u"修改工作台配方3", u"mods.mekanism.infuser.removeAllRecipes();\r\n"},
        {u"SawmillWindow", u"修改工作台配方10", u"mods.mekanism.sawmill.addRecipe(<v1>, <v3> *4, <v5> *2);\r\n"},
        {u"SawmillWindow", u"修改工作台配方1", u"mods.mekanism.sawmill.removeAllRecipes();\r\n"},
    };
    addButtonRows(rows, "appended");
}

// Each statement button appends its statement behind what the script holds, and changes no box.
void tst_Mekanism::statements()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(QString, appended);
    Run run;
    FormInstance form(*windowCatalog().value(window), run.session);
    tagEveryBox(form);
    const QStringList typed = boxTexts(form);
    run.session.state.MekanismScript = u"已有\r\n"_s;
    form.click(button);
    QCOMPARE(run.session.state.MekanismScript, u"已有\r\n"_s + appended);
    QCOMPARE(boxTexts(form), typed);
    // The same click again appends the same statement again.
    form.click(button);
    QCOMPARE(run.session.state.MekanismScript, u"已有\r\n"_s + appended + appended);
    QVERIFY(run.session.state.ExportPayload.isEmpty());
    QVERIFY(run.host.opened.isEmpty());
}

void tst_Mekanism::statementsAsTyped_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("typed"); // "control=text", over the window's initial texts
    QTest::addColumn<QString>("appended");
    QTest::addColumn<Msg>("refused"); // what the press said instead of writing; Msg::None when it wrote
    QTest::newRow("crusher add, default quantity")
        << u"CrusherWindow"_s << u"修改工作台配方10"_s << QStringList{u"编辑框1=a"_s, u"编辑框3=b"_s}
        << u"mods.mekanism.crusher.addRecipe(<a>, <b> * 1);\r\n"_s << Msg::None;
    QTest::newRow("sawmill add, only the default quantities")
        << u"SawmillWindow"_s << u"修改工作台配方10"_s
        << QStringList{u"编辑框1=a"_s, u"编辑框3=b"_s, u"编辑框5=c"_s}
        << u"mods.mekanism.sawmill.addRecipe(<a>, <b> *1, <c> *1);\r\n"_s << Msg::None;
    QTest::newRow("sawmill add, empty boxes") << u"SawmillWindow"_s << u"修改工作台配方10"_s << QStringList{}
                                              << QString() << Msg::StatementNotReadable;
    QTest::newRow("infuser add, nothing chosen")
        << u"InfuserWindow"_s << u"修改工作台配方8"_s << QStringList{u"编辑框1=a"_s, u"编辑框3=b"_s} << QString()
        << Msg::StatementNotReadable;
    QTest::newRow("infuser add, an item picked")
        << u"InfuserWindow"_s << u"修改工作台配方8"_s
        << QStringList{u"组合框1=\"REDSTONE\""_s, u"编辑框9=20"_s, u"编辑框1=minecraft:iron_ingot"_s,
                       u"编辑框3=mekanism:enrichediron"_s}
        << u"mods.mekanism.infuser.addRecipe(\"REDSTONE\",20, <minecraft:iron_ingot> * 1, "
           "<mekanism:enrichediron> * 1);\r\n"_s
        << Msg::None;
    QTest::newRow("infuser removal ignores its quantity boxes")
        << u"InfuserWindow"_s << u"修改工作台配方2"_s
        << QStringList{u"组合框2=\"BIO\""_s, u"编辑框7=o"_s, u"编辑框8=i"_s, u"编辑框5=7"_s, u"编辑框6=8"_s}
        << u"mods.mekanism.infuser.removeRecipe(<o>, <i>,\"BIO\");\r\n"_s << Msg::None;
    QTest::newRow("infuser removal ignores its quantity boxes, numbers or not")
        << u"InfuserWindow"_s << u"修改工作台配方2"_s
        << QStringList{u"组合框2=\"BIO\""_s, u"编辑框7=o"_s, u"编辑框8=i"_s, u"编辑框5=x"_s, u"编辑框6="_s}
        << u"mods.mekanism.infuser.removeRecipe(<o>, <i>,\"BIO\");\r\n"_s << Msg::None;
    QTest::newRow("infuser combo typed by hand")
        << u"InfuserWindow"_s << u"修改工作台配方2"_s
        << QStringList{u"组合框2=BIO"_s, u"编辑框7=o"_s, u"编辑框8=i"_s}
        << u"mods.mekanism.infuser.removeRecipe(<o>, <i>,BIO);\r\n"_s << Msg::None;
    QTest::newRow("empty box") << u"MekanismWindow"_s << u"修改工作台配方1"_s << QStringList{} << QString()
                               << Msg::StatementNotReadable;
    QTest::newRow("odd input that the game could not read")
        << u"MekanismWindow"_s << u"修改工作台配方12"_s
        << QStringList{u"编辑框15= a\"<>\\ "_s, u"编辑框16=第二=二\r\n"_s, u"编辑框17=😀"_s} << QString()
        << Msg::StatementNotReadable;
    QTest::newRow("gases typed in brackets")
        << u"MekanismWindow"_s << u"修改工作台配方12"_s
        << QStringList{u"编辑框15=<gas:hydrogen>"_s, u"编辑框16=<chlorine>"_s, u"编辑框17= <gas:hydrogenchloride> "_s}
        << u"mods.mekanism.chemical.infuser.addRecipe(<gas:hydrogen>,<gas:chlorine>,<gas:hydrogenchloride>);\r\n"_s
        << Msg::None;
    QTest::newRow("combiner, a quantity that is no number")
        << u"CombinerWindow"_s << u"修改工作台配方1"_s
        << QStringList{u"编辑框6=mekanism:ingot"_s, u"编辑框5=x"_s, u"编辑框8=mekanism:dust"_s,
                       u"编辑框7=minecraft:cobblestone"_s}
        << QString() << Msg::NotAWholeNumber;
    QTest::newRow("combiner, a quantity with blanks around")
        << u"CombinerWindow"_s << u"修改工作台配方1"_s
        << QStringList{u"编辑框6=mekanism:ingot"_s, u"编辑框5= 3 "_s, u"编辑框8=mekanism:dust"_s,
                       u"编辑框7=minecraft:cobblestone"_s}
        << u"mods.mekanism.combiner.removeRecipe(<mekanism:ingot> *  3 , <mekanism:dust>, "
           "<minecraft:cobblestone>);\r\n"_s
        << Msg::None;
    QTest::newRow("combiner, an empty quantity")
        << u"CombinerWindow"_s << u"修改工作台配方10"_s
        << QStringList{u"编辑框1=<ore:dustIron>"_s, u"编辑框4="_s, u"编辑框2=<minecraft:cobblestone>"_s,
                       u"编辑框3=minecraft:iron_ore"_s}
        << QString() << Msg::EmptyWholeNumber;
    QTest::newRow("combiner, items typed in brackets")
        << u"CombinerWindow"_s << u"修改工作台配方10"_s
        << QStringList{u"编辑框1=<ore:dustIron>"_s, u"编辑框4=8"_s, u"编辑框2=<minecraft:cobblestone>"_s,
                       u"编辑框3=minecraft:iron_ore"_s}
        << u"mods.mekanism.combiner.addRecipe(<ore:dustIron> * 8, <minecraft:cobblestone>, <minecraft:iron_ore>);"
           "\r\n"_s
        << Msg::None;
}

void tst_Mekanism::statementsAsTyped()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(QStringList, typed);
    QFETCH(QString, appended);
    QFETCH(Msg, refused);
    Run run;
    FormInstance form(*windowCatalog().value(window), run.session);
    for (const QString &entry : typed) {
        const qsizetype split = entry.indexOf(u'=');
        form.setText(entry.left(split), entry.mid(split + 1));
    }
    form.click(button);
    QCOMPARE(run.session.state.MekanismScript, appended);
    QCOMPARE(run.host.messages.size(), refused == Msg::None ? 0 : 1);
    if (refused != Msg::None)
        QCOMPARE(run.host.messages[0].message.id(), refused);
}

void tst_Mekanism::windowsOpenFromTheirButtons_data()
{
    const ButtonRow rows[] = {
        {u"MekanismWindow", u"按钮1", u"CodeTerminalWindow"},
        {u"MekanismWindow", u"按钮2", u"MekMachineSelectWindow"},
        {u"MekMachineSelectWindow", u"按钮1", u"CodeTerminalWindow"},
        {u"MekMachineSelectWindow", u"修改工作台配方3", u"CombinerWindow"},
        {u"MekMachineSelectWindow", u"修改工作台配方4", u"CrusherWindow"},
        {u"MekMachineSelectWindow", u"修改工作台配方6", u"SmelterWindow"},
        {u"MekMachineSelectWindow", u"修改工作台配方7", u"EnrichmentWindow"},
        {u"MekMachineSelectWindow", u"修改工作台配方8", u"InfuserWindow"},
        {u"MekMachineSelectWindow", u"修改工作台配方11", u"SawmillWindow"},
        {u"MekMachineSelectWindow", u"修改工作台配方10", u"InjectionChamberWindow"},
        {u"MekMachineSelectWindow", u"修改工作台配方1", u"OxidizerWindow"},
        {u"MekMachineSelectWindow", u"修改工作台配方2", u"WasherWindow"},
        {u"MekMachineSelectWindow", u"修改工作台配方5", u"SeparatorWindow"},
        {u"MekMachineSelectWindow", u"修改工作台配方9", u"CompressorWindow"},
        {u"MekMachineSelectWindow", u"修改工作台配方12", u"ReactionWindow"},
        {u"MekMachineSelectWindow", u"修改工作台配方13", u"NeutronActivatorWindow"},
        {u"MekMachineSelectWindow", u"修改工作台配方14", u"ThermalEvaporationWindow"},
    };
    addButtonRows(rows, "opens");
}

// From the main window, down the chain; the window opens modally over the one whose button was pressed.
void tst_Mekanism::windowsOpenFromTheirButtons()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(QString, opens);
    Run run;
    QStringList chain{u"MekanismWindow"_s};
    if (window == u"MekMachineSelectWindow")
        chain.append(window);
    run.host.expect(u"MekanismWindow"_s, [&](FormInstance &entry) {
        if (window == u"MekanismWindow")
            entry.click(button);
        else
            entry.click(u"按钮2");
    });
    if (window == u"MekMachineSelectWindow")
        run.host.expect(window, [&](FormInstance &menu) { menu.click(button); });
    run.main.click(u"修改工作台配方10");
    QCOMPARE(run.host.opened, chain + QStringList{opens});
    QCOMPARE(run.host.deepest, chain.size() + 1);
    QVERIFY(run.session.state.MekanismScript.isEmpty());
}

void tst_Mekanism::statementsCollectInClickOrder()
{
    Run run;
    run.host.expect(u"MekanismWindow"_s, [](FormInstance &entry) {
        entry.setText(u"编辑框2", u"brine"_s);
        entry.setText(u"编辑框3", u"mekanism:salt"_s);
        entry.click(u"修改工作台配方10");
        entry.click(u"按钮2");
        entry.click(u"修改工作台配方4");
    });
    run.host.expect(u"MekMachineSelectWindow"_s, [](FormInstance &menu) {
        menu.click(u"修改工作台配方4");
        menu.click(u"修改工作台配方8");
        menu.click(u"修改工作台配方6");
    });
    run.host.expect(u"CrusherWindow"_s, addCrusherRecipe);
    run.host.expect(u"InfuserWindow"_s, [](FormInstance &infuser) {
        infuser.setText(u"编辑框10", u"mekanism:ingot"_s);
        infuser.click(u"修改工作台配方1");
        infuser.click(u"修改工作台配方3");
    });
    run.host.expect(u"SmelterWindow"_s, [](FormInstance &smelter) {
        smelter.setText(u"编辑框7", u"minecraft:sand"_s);
        smelter.click(u"修改工作台配方2");
    });
    run.main.click(u"修改工作台配方10");
    QCOMPARE(run.session.state.MekanismScript,
             u"mods.mekanism.chemical.crystallizer.addRecipe(<gas:brine>, <mekanism:salt>);\r\n"
             "mods.mekanism.crusher.addRecipe(<minecraft:iron_ore>, <mekanism:dust> * 2);\r\n"
             "mods.mekanism.infuser.removeRecipe(<mekanism:ingot>);\r\n"
             "mods.mekanism.infuser.removeAllRecipes();\r\n"
             "mods.mekanism.smelter.removeRecipe(<minecraft:sand>);\r\n"
             "mods.mekanism.chemical.dissolution.removeAllRecipes();\r\n"_s);
    QVERIFY(run.host.pending().isEmpty());
    QVERIFY(run.host.unexpected.isEmpty());
    QCOMPARE(run.host.deepest, 3);
}

void tst_Mekanism::terminalShowsAndReplacesTheScript()
{
    Run run;
    QVERIFY(codeTerminalWindow().controls.first().is(ControlFlag::TerminalColours));
    run.host.expect(u"MekanismWindow"_s, [&](FormInstance &entry) {
        entry.click(u"修改工作台配方3");
        entry.click(u"按钮1");
        entry.click(u"按钮2");
    });
    run.host.expect(u"CodeTerminalWindow"_s, [&](FormInstance &terminal) {
        // The box does not follow the script by itself: it is empty until "更新".
        QCOMPARE(terminal.text(u"编辑框1"), QString());
        terminal.click(u"按钮1");
        QCOMPARE(terminal.text(u"编辑框1"), u"mods.mekanism.chemical.crystallizer.removeAllRecipes();\r\n"_s);
        // Edits that are not written are thrown away by the next "更新".
        terminal.setText(u"编辑框1", u"edited\r\n"_s);
        terminal.click(u"按钮1");
        QCOMPARE(terminal.text(u"编辑框1"), u"mods.mekanism.chemical.crystallizer.removeAllRecipes();\r\n"_s);
        // Written back as it stands, without a line break added and without a question.
        terminal.setText(u"编辑框1", u"// 手写\r\nmods.mekanism.crusher.removeAllRecipes();"_s);
        terminal.click(u"按钮2");
        QCOMPARE(run.session.state.MekanismScript, u"// 手写\r\nmods.mekanism.crusher.removeAllRecipes();"_s);
    });
    run.host.expect(u"MekMachineSelectWindow"_s, [](FormInstance &menu) { menu.click(u"修改工作台配方4"); });
    run.host.expect(u"CrusherWindow"_s, addCrusherRecipe);
    run.main.click(u"修改工作台配方10");
    // The next statement follows the written text directly, on the same line.
    QCOMPARE(run.session.state.MekanismScript, u"// 手写\r\nmods.mekanism.crusher.removeAllRecipes();"_s + crusherAdd);
    QVERIFY(run.host.messages.isEmpty());
    QVERIFY(run.host.pending().isEmpty());
}

void tst_Mekanism::writingAnEmptyBoxAsksFirst_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QList<int>>("answers"); // MessageAnswer: 0 OK, 1 Cancel
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("kept");
    const QString two = u"mods.mekanism.crusher.removeAllRecipes();\r\nmods.mekanism.sawmill.removeAllRecipes();\r\n"_s;
    QTest::newRow("OK empties the script") << two << QList<int>{0} << u"清空已收集的 2 行代码？"_s << QString();
    QTest::newRow("Cancel keeps it") << two << QList<int>{1} << u"清空已收集的 2 行代码？"_s << two;
    QTest::newRow("a last line without a break counts")
        << u"a\r\nb"_s << QList<int>{1} << u"清空已收集的 2 行代码？"_s << u"a\r\nb"_s;
    QTest::newRow("nothing to lose, nothing asked") << QString() << QList<int>{} << QString() << QString();
}

void tst_Mekanism::writingAnEmptyBoxAsksFirst()
{
    QFETCH(QString, script);
    QFETCH(QList<int>, answers);
    QFETCH(QString, question);
    QFETCH(QString, kept);
    Run run;
    run.session.state.MekanismScript = script;
    for (int answer : answers)
        run.host.answerNextMessage(MessageAnswer(answer));
    FormInstance terminal(codeTerminalWindow(), run.session);
    terminal.click(u"按钮2");
    QCOMPARE(run.session.state.MekanismScript, kept);
    QCOMPARE(run.host.messages.size(), answers.size());
    if (!answers.isEmpty()) {
        QCOMPARE(run.host.messages.first().text, question);
        QCOMPARE(run.host.messages.first().buttons, MessageButtons::OkCancel);
    }
    QCOMPARE(terminal.text(u"编辑框1"), QString());
}

void tst_Mekanism::exportReplacesThePayload()
{
    Run run;
    const QString crystallizer = u"mods.mekanism.chemical.crystallizer.removeAllRecipes();\r\n"_s;
    run.host.expect(u"CraftingWindow"_s, [](FormInstance &crafting) {
        crafting.setText(u"编辑框1", u"recipes.remove(<minecraft:stick>,false);\r\n"_s);
        crafting.click(u"添加一个配方2");
    });
    run.main.click(u"修改工作台配方");
    run.host.expect(u"MekanismWindow"_s, [&](FormInstance &entry) {
        entry.click(u"修改工作台配方3");
        entry.click(u"按钮3");
        // A second export writes the same statements again, with those appended since.
        entry.click(u"修改工作台配方9");
        entry.click(u"按钮3");
    });
    for (const char16_t *name : {u"first", u"second"}) {
        run.host.expect(u"ExportWindow"_s, [&, name](FormInstance &exporter) {
            exporter.setText(u"编辑框4", run.path(QString::fromUtf16(name)));
            exporter.click(u"添加一个配方2");
        });
    }
    run.main.click(u"修改工作台配方10");
    QCOMPARE(fileBytes(run.path(u"first.zs"_s)), crystallizer.toUtf8());
    const QString both = crystallizer + u"mods.mekanism.chemical.infuser.removeAllRecipes();\r\n"_s;
    QCOMPARE(fileBytes(run.path(u"second.zs"_s)), both.toUtf8());
    QCOMPARE(run.session.state.MekanismScript, both);
    QCOMPARE(run.session.state.ExportPayload, both.toUtf8());

    // A later commit appends behind the Mekanism bytes.
    run.host.expect(u"FurnaceWindow"_s, [](FormInstance &furnace) {
        furnace.setText(u"编辑框2", u"furnace.remove(<minecraft:glass>);\r\n"_s);
        furnace.click(u"添加一个配方2");
    });
    run.main.click(u"修改工作台配方2");
    run.exportAs(u"all"_s);
    QCOMPARE(fileBytes(run.path(u"all.zs"_s)), (both + u"furnace.remove(<minecraft:glass>);\r\n"_s).toUtf8());
    QVERIFY(run.host.pending().isEmpty());
}

void tst_Mekanism::reopeningResetsBoxesButKeepsTheScript()
{
    Run run;
    QList<QStringList> seen;
    auto typeAndAdd = [&](FormInstance &infuser) {
        seen.append(boxTexts(infuser));
        tagEveryBox(infuser);
        infuser.click(u"修改工作台配方8");
    };
    run.host.expect(u"MekanismWindow"_s, [](FormInstance &entry) { entry.click(u"按钮2"); });
    run.host.expect(u"MekMachineSelectWindow"_s, [](FormInstance &menu) {
        menu.click(u"修改工作台配方8");
        menu.click(u"修改工作台配方8");
    });
    run.host.expect(u"InfuserWindow"_s, typeAndAdd);
    run.host.expect(u"InfuserWindow"_s, typeAndAdd);
    run.host.expect(u"MekanismWindow"_s, [&](FormInstance &entry) {
        seen.append(boxTexts(entry));
        tagEveryBox(entry);
    });
    run.host.expect(u"MekanismWindow"_s, [&](FormInstance &entry) { seen.append(boxTexts(entry)); });
    run.main.click(u"修改工作台配方10");
    run.main.click(u"修改工作台配方10");
    run.main.click(u"修改工作台配方10");
    // The infuser opens with its combo boxes empty and its quantities, amount and boxes as designed.
    const QStringList infuser{u""_s, u""_s, u""_s, u"1"_s, u"1"_s, u"10"_s, u""_s, u""_s, u""_s, u"1"_s, u"1"_s, u""_s};
    QCOMPARE(seen.value(0), infuser);
    QCOMPARE(seen.value(1), infuser);
    QCOMPARE(seen.value(2), QStringList(17, QString()));
    QCOMPARE(seen.value(3), QStringList(17, QString()));
    const QString add = u"mods.mekanism.infuser.addRecipe(c1,9, <v1> * 2, <v3> * 4);\r\n"_s;
    QCOMPARE(run.session.state.MekanismScript, add + add);
}

QTEST_GUILESS_MAIN(tst_Mekanism)
#include "tst_mekanism.moc"
