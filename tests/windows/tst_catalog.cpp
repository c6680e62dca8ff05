// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/catalog.h"
#include "scripted_host.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace qm;
using namespace qm::test;

// Walks every window's table: names, handlers and every control a handler reads or writes.
class tst_Catalog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void tablesAreConsistent_data();
    void tablesAreConsistent();
    void everyButtonRunsClean_data();
    void everyButtonRunsClean();
    void multiLineBoxesAsTabled_data();
    void multiLineBoxesAsTabled();
    void comboBoxesAsTabled_data();
    void comboBoxesAsTabled();
    void idBoxesAsTabled_data();
    void idBoxesAsTabled();
};

Q_DECLARE_METATYPE(const qm::FormTemplate *)

// Every window of the catalog, and every form the method window builds.
static void addTemplates()
{
    QTest::addColumn<const FormTemplate *>("tabled");
    for (const FormTemplate *form : allWindows())
        QTest::newRow(form->id.toUtf8()) << form;
    for (const FormTemplate &form : methodForms())
        QTest::addRow("%s %s", qPrintable(form.caption), qPrintable(form.controls.value(1).text.left(120))) << &form;
}

void tst_Catalog::tablesAreConsistent_data()
{
    addTemplates();
}

void tst_Catalog::tablesAreConsistent()
{
    QFETCH(const FormTemplate *, tabled);
    const FormTemplate &form = *tabled;
    QVERIFY(form.id == u"MethodForm" || windowCatalog().value(form.id) == &form);
    QVERIFY(!form.caption.isEmpty());
    QVERIFY(form.outerSize.width() > 0 && form.outerSize.height() > 0);
    QSet<QString> names;
    for (const ControlSpec &control : form.controls) {
        QVERIFY2(!names.contains(control.name), qPrintable(control.name));
        names.insert(control.name);
        QVERIFY(control.geometry.width() > 0 && control.geometry.height() > 0);
        if (control.kind == ControlKind::ComboBox)
            QVERIFY2(!control.items.isEmpty(), qPrintable(control.name));
        if (control.isVisibleControl()) {
            QVERIFY2(QRect(QPoint(0, 0), form.outerSize).contains(control.geometry),
                     qPrintable(control.name + u" lies outside its window"_s));
        }
    }
    QSet<QString> handled;
    for (const ButtonHandler &click : form.clicks) {
        const int i = form.indexOf(click.button);
        QVERIFY2(i >= 0 && form.controls[i].kind == ControlKind::Button, qPrintable(click.button));
        QVERIFY2(!handled.contains(click.button), qPrintable(click.button));
        handled.insert(click.button);
        QVERIFY(bool(click.handler));
        // A button that opens a window opens one the program has.
        if (!click.opensWindow.isEmpty())
            QVERIFY2(windowCatalog().contains(click.opensWindow),
                     qPrintable(click.button + u" opens "_s + click.opensWindow));
    }
    // What a box runs as it is typed into belongs to an edit box of the table.
    for (const ButtonHandler &edit : form.edits) {
        const int i = form.indexOf(edit.button);
        QVERIFY2(i >= 0 && form.controls[i].kind == ControlKind::EditBox, qPrintable(edit.button));
        QVERIFY(bool(edit.handler));
    }
}

void tst_Catalog::everyButtonRunsClean_data()
{
    addTemplates();
}

void tst_Catalog::everyButtonRunsClean()
{
    QFETCH(const FormTemplate *, tabled);
    // Any read or write of a control that is not in the window's table warns.
    QTest::failOnWarning(QRegularExpression(u".*"_s));
    Run run;
    const FormTemplate &form = *tabled;
    FormInstance window(form, run.session);
    window.runCreated();
    auto clickEveryButton = [&] {
        for (const ControlSpec &control : form.controls) {
            if (control.kind == ControlKind::Button)
                window.click(control.name);
        }
    };
    clickEveryButton();
    // Every branch a combo box chooses, and every batch switch, gets its turn.
    for (const ControlSpec &control : form.controls) {
        if (control.kind == ControlKind::ComboBox) {
            for (const QString &item : control.items) {
                window.setText(control.name, item);
                clickEveryButton();
            }
        } else if (control.kind == ControlKind::CheckBox) {
            window.setChecked(control.name, true);
            clickEveryButton();
        }
    }
    // The method window's forms are built from the method catalog when they open; every other window is the
    // program's.
    for (const QString &opened : run.host.opened)
        QVERIFY2(windowCatalog().contains(opened) || opened == u"MethodForm", qPrintable(opened));
}

struct BoxRow
{
    const char16_t *window;
    const char16_t *box;
    QRect geometry;
    bool scrollBar;
};

void tst_Catalog::multiLineBoxesAsTabled_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("scrollBar");
    const BoxRow rows[] = {
        {u"CraftingWindow", u"编辑框1", {16, 433, 752, 208}, true},
        {u"FurnaceWindow", u"编辑框2", {16, 248, 664, 208}, true},
        {u"ModularMachineryWindow", u"编辑框1", {8, 564, 624, 144}, true},
        {u"GameStageWindow", u"编辑框1", {16, 816, 800, 112}, true},
        {u"GameStage2Window", u"编辑框2", {8, 176, 704, 136}, false},
        {u"ExNihiloWindow", u"编辑框1", {8, 176, 488, 152}, false},
        {u"Ae2Window", u"编辑框1", {0, 408, 584, 136}, false},
        {u"InWorldCraftingWindow", u"编辑框5", {0, 384, 1448, 160}, true},
        {u"FusionWindow", u"编辑框5", {0, 480, 584, 168}, true},
        {u"CodeTerminalWindow", u"编辑框1", {0, 0, 896, 280}, true},
        {u"BulkImportWindow", u"编辑框1", {0, 32, 496, 584}, false},
        {u"CraftingMoreWindow", u"编辑框1", {16, 368, 752, 208}, true},
        {u"JeiWindow", u"编辑框1", {8, 400, 760, 160}, true},
    };
    for (const BoxRow &row : rows) {
        const QString window = QString::fromUtf16(row.window);
        QTest::newRow(window.toUtf8()) << window << QString::fromUtf16(row.box) << row.geometry << row.scrollBar;
    }
}

void tst_Catalog::multiLineBoxesAsTabled()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(QRect, geometry);
    QFETCH(bool, scrollBar);
    const FormTemplate *form = windowCatalog().value(window);
    QVERIFY2(form, qPrintable(window + u" is not in the catalog"_s));
    int multiLine = 0;
    for (const ControlSpec &control : form->controls) {
        if (control.kind != ControlKind::EditBox || !control.is(ControlFlag::MultiLine))
            continue;
        ++multiLine;
        QCOMPARE(control.name, box);
        QCOMPARE(control.geometry, geometry);
        QCOMPARE(control.is(ControlFlag::VerticalScrollBar), scrollBar);
    }
    QCOMPARE(multiLine, 1);
}

struct ComboRow
{
    const char16_t *window;
    const char16_t *combo;
    bool editable;
    QStringList items;
};

void tst_Catalog::comboBoxesAsTabled_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("combo");
    QTest::addColumn<bool>("editable");
    QTest::addColumn<QStringList>("items");
    const QStringList infusion{u"\"OBSIDIAN\""_s, u"\"BIO\""_s, u"\"FUNGI\""_s, u"\"REDSTONE\""_s,
                               u"\"DIAMOND\""_s,  u"\"TIN\""_s, u"\"CARBON\""_s};
    const ComboRow rows[] = {
        {u"CraftingWindow",
         u"组合框1",
         true,
         {u"删除一个无序合成"_s, u"删除一个有序合成"_s, u"移除这个物品的所有合成方式"_s}},
        {u"ExportWindow", u"组合框1", false, {u".json"_s, u".zs"_s}},
        {u"FurnaceWindow", u"组合框1", true, {u"删除所有以input为输入的output配方"_s, u"删除所有Output的熔炉配方"_s}},
        {u"ModularMachineryWindow", u"组合框1", true, {u"输出"_s, u"输入"_s}},
        {u"ExNihiloWindow", u"组合框1", true, {u"DiamondMesh"_s, u"IronMesh"_s, u"FlintMesh"_s, u"StringMesh"_s}},
        {u"InfuserWindow", u"组合框1", true, infusion},
        {u"InfuserWindow", u"组合框2", true, infusion},
        {u"InWorldCraftingWindow", u"组合框1", true, {u",false"_s, u",true"_s}},
        {u"FusionWindow",
         u"组合框1",
         false,
         {u"\"tier\": 1,"_s, u"\"tier\": 2,"_s, u"\"tier\": 3,"_s, u"\"tier\": 4,"_s}},
        {u"FusionWindow", u"组合框2", false, {u"中间"_s, u"结尾"_s}},
    };
    for (const ComboRow &row : rows) {
        const QString window = QString::fromUtf16(row.window);
        const QString combo = QString::fromUtf16(row.combo);
        QTest::newRow((window + u' ' + combo).toUtf8()) << window << combo << row.editable << row.items;
    }
}

void tst_Catalog::comboBoxesAsTabled()
{
    QFETCH(QString, window);
    QFETCH(QString, combo);
    QFETCH(bool, editable);
    QFETCH(QStringList, items);
    const FormTemplate *form = windowCatalog().value(window);
    QVERIFY2(form, qPrintable(window + u" is not in the catalog"_s));
    const int i = form->indexOf(combo);
    QVERIFY(i >= 0);
    const ControlSpec &control = form->controls[i];
    QCOMPARE(control.kind, ControlKind::ComboBox);
    QCOMPARE(control.is(ControlFlag::EditableCombo), editable);
    QCOMPARE(control.items, items);
    // Nothing is picked when a window opens.
    Run run;
    FormInstance instance(*form, run.session);
    QCOMPARE(instance.text(combo), QString());
}

struct IdBoxCase
{
    const char16_t *window;
    const char16_t *box;
    const IdBoxRow *row; // null for a box that takes no IDs
};

static QString described(const IdBoxSpec &spec)
{
    if (!spec.kind)
        return u"no IDs"_s;
    static const char16_t *const kinds[] = {u"item", u"block", u"fluid", u"gas", u"entity", u"item or ore"};
    return QString::fromUtf16(kinds[int(*spec.kind)]) + (spec.form == IdForm::Bracketed ? u", bracketed"_s : u""_s);
}

// What the statements splice each box into decides the IDs it completes: inputs take ore names, outputs
// only items; gases, fluids and mobs by their bare names; the stage grid with its brackets.
void tst_Catalog::idBoxesAsTabled_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<IdBoxSpec>("expected");
    const IdBoxCase rows[] = {
        {u"ModularMachineryWindow", u"编辑框5", &itemOrOreBox},
        {u"ModularMachineryWindow", u"编辑框13", &fluidBox},
        {u"InWorldCraftingWindow", u"编辑框10", &itemOrOreBox}, // read through .firstItem
        {u"GameStageWindow", u"编辑框5", &entityBox},
        {u"GameStageWindow", u"e", &bracketedItemOrOreBox},
        {u"GameStageWindow", u"编辑框16", nullptr}, // a recipe's name
        {u"FusionWindow", u"编辑框2", &itemBox},
        {u"MekanismWindow", u"编辑框2", &gasBox},
        {u"InjectionChamberWindow", u"编辑框5", &gasBox},
        {u"CrusherWindow", u"编辑框7", &itemBox},
        {u"EnrichmentWindow", u"编辑框7", &itemOrOreBox}, // the same box, read as the input
        {u"ThermalEvaporationWindow", u"编辑框2", &fluidBox},
        {u"CraftingMoreWindow", u"编辑框2", nullptr}, // a recipe's registry name
        {u"CraftingMoreWindow", u"i", &bracketedItemOrOreBox},
        {u"CraftingMoreWindow", u"编辑框13", &itemBox},
        {u"JeiWindow", u"编辑框2", &itemOrOreBox}, // removeAndHide takes any ingredient
        {u"JeiWindow", u"编辑框3", &itemBox},      // hide and addItem take an item
        {u"JeiWindow", u"编辑框4", &itemBox},
        {u"JeiWindow", u"编辑框5", nullptr}, // a category's UID
        {u"JeiWindow", u"编辑框6", &itemOrOreBox},
    };
    for (const IdBoxCase &row : rows) {
        const QString window = QString::fromUtf16(row.window);
        const QString box = QString::fromUtf16(row.box);
        const IdBoxSpec expected = row.row ? IdBoxSpec{row.row->kind, row.row->form} : IdBoxSpec{};
        QTest::newRow((window + u' ' + box).toUtf8()) << window << box << expected;
    }
}

void tst_Catalog::idBoxesAsTabled()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(IdBoxSpec, expected);
    const FormTemplate *form = windowCatalog().value(window);
    QVERIFY(form);
    const int i = form->indexOf(box);
    QVERIFY(i >= 0);
    const ControlSpec &control = form->controls[i];
    QCOMPARE(control.kind, ControlKind::EditBox);
    QCOMPARE(described(control.idBox), described(expected));
}

QTEST_GUILESS_MAIN(tst_Catalog)
#include "tst_catalog.moc"
