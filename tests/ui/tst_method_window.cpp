// SPDX-License-Identifier: GPL-3.0-or-later
// The controls a method's form is built of, on real widgets: rows the user adds, removes, moves and types into,
// grids in several sizes, number boxes, placeholders, texts with their own English, a box that runs a handler as
// it is typed into, a list's chosen row; and the method window from its search to its output box and the export.
#include "methods/catalog.h"
#include "mods/mod_windows.h"
#include "scripted_host.h"
#include "shown_window.h"
#include "ui/controls.h"
#include "ui/form_window.h"
#include "ui/grid_editor.h"
#include "ui/language.h"
#include "ui/multi_line_box.h"
#include "ui/row_editor.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
using namespace qm;
using namespace qm::ui;

namespace {

using test::Shown;

// The editor open on a cell of the table.
QLineEdit *openEditor(QTableWidget *table)
{
    for (QLineEdit *editor : table->viewport()->findChildren<QLineEdit *>()) {
        if (editor->isVisible())
            return editor;
    }
    return nullptr;
}

// Types into a table's cell as the user does: the cell chosen, its editor opened, the text typed.
void typeIntoCell(QTableWidget *table, int row, int column, const QString &text)
{
    table->setCurrentCell(row, column);
    if (!table->item(row, column))
        table->setItem(row, column, new QTableWidgetItem);
    table->editItem(table->item(row, column));
    QLineEdit *editor = openEditor(table);
    QVERIFY(editor);
    QTest::keyClicks(editor, text);
}

const FormTemplate &controlsForm()
{
    static const FormTemplate form = [] {
        FormTemplate built = makeForm(
            "ControlsWindow", "控件", {600, 420},
            {
                rowList(u"列表"_s, {8, 8, 400, 120}, {u"ID"_s, u"数量"_s},
                        {{{ids::BoxKind::Item, IdForm::Bare}, {}, {}}, {{}, {}, ControlFlag::IntegerBox}}),
                grid(u"网格"_s, {8, 136, 400, 140}, {3, 5}),
                editBox("整数", {420, 8, 100, 24}),
                editBox("数", {420, 40, 100, 24}),
                editBox("搜索", {420, 72, 100, 24}),
                listView("选择", {8, 290, 400, 120}, {"名称"}),
            },
            {});
        built.controls[2].flags |= ControlFlag::IntegerBox;
        built.controls[3].flags |= ControlFlag::NumberBox;
        built.controls[3].placeholder = u"可不填"_s;
        built.edits = {onEdit("搜索", [](FormInstance &window) {
            window.clearRows(u"选择");
            window.appendRows(u"选择", {{window.text(u"搜索")}});
        })};
        return built;
    }();
    return form;
}

} // namespace

class tst_MethodWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void rowsAddedRemovedMovedAndTyped();
    void gridSizes();
    void numberBoxesAndPlaceholder();
    void typingRunsTheEditHandler();
    void chosenRowInTheOrderAdded();
    void catalogTextsInEnglish();
    void gridFollowsTheTier();
    void fromSearchToExport();

private:
    NullHost m_host;
    QTemporaryDir m_folder;
};

void tst_MethodWindow::initTestCase()
{
    QApplication::setFont(FormWindow::defaultFont());
}

void tst_MethodWindow::rowsAddedRemovedMovedAndTyped()
{
    Session session(m_host, m_folder.path());
    Shown shown(controlsForm(), session);
    auto *editor = shown.control<RowEditor>(u"列表"_s);
    QVERIFY(editor);
    QTableWidget *table = editor->table();
    // One empty row to type into; what is typed is the row's, even while its editor is still open.
    typeIntoCell(table, 0, 0, u"minecraft:stone"_s);
    QCOMPARE(shown.instance.rows(u"列表"), (QList<QStringList>{{u"minecraft:stone"_s, QString()}}));
    QTest::mouseClick(editor->addButton(), Qt::LeftButton);
    QTest::keyClicks(openEditor(table), u"minecraft:dirt"_s);
    typeIntoCell(table, 1, 1, u"2x"_s); // the amount column takes digits alone
    QCOMPARE(shown.instance.rows(u"列表"),
             (QList<QStringList>{{u"minecraft:stone"_s, QString()}, {u"minecraft:dirt"_s, u"2"_s}}));
    QTest::mouseClick(editor->upButton(), Qt::LeftButton);
    QCOMPARE(shown.instance.rows(u"列表"),
             (QList<QStringList>{{u"minecraft:dirt"_s, u"2"_s}, {u"minecraft:stone"_s, QString()}}));
    QCOMPARE(table->currentRow(), 0);
    QTest::mouseClick(editor->downButton(), Qt::LeftButton);
    QTest::mouseClick(editor->removeButton(), Qt::LeftButton);
    QCOMPARE(shown.instance.rows(u"列表"), (QList<QStringList>{{u"minecraft:stone"_s, QString()}}));
    // Rows from the handlers, after the empty row is filled.
    shown.instance.clearRows(u"列表");
    shown.instance.appendRows(u"列表", {{u"a:b"_s, u"1"_s}, {u"c:d"_s, QString()}});
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(shown.instance.rows(u"列表"), (QList<QStringList>{{u"a:b"_s, u"1"_s}, {u"c:d"_s, QString()}}));
}

void tst_MethodWindow::gridSizes()
{
    Session session(m_host, m_folder.path());
    Shown shown(controlsForm(), session);
    auto *cells = shown.control<GridEditor>(u"网格"_s);
    QVERIFY(cells && cells->sizeChooser());
    QCOMPARE(cells->size(), 3);
    QTest::keyClicks(cells->cell(2, 2), u"minecraft:stone"_s);
    QCOMPARE(shown.instance.rows(u"网格").size(), 3);
    QCOMPARE(shown.instance.rows(u"网格")[2], (QStringList{QString(), QString(), u"minecraft:stone"_s}));
    QVERIFY(!cells->cell(4, 4)->isVisible());
    // The larger size shows every box; the smaller one again gives only its own, keeping the rest.
    cells->sizeChooser()->setCurrentIndex(1);
    QVERIFY(cells->cell(4, 4)->isVisible());
    QTest::keyClicks(cells->cell(4, 0), u"minecraft:dirt"_s);
    QCOMPARE(shown.instance.rows(u"网格").size(), 5);
    QCOMPARE(shown.instance.rows(u"网格")[4][0], u"minecraft:dirt"_s);
    cells->sizeChooser()->setCurrentIndex(0);
    QCOMPARE(shown.instance.rows(u"网格").size(), 3);
    QCOMPARE(cells->cell(4, 0)->text(), u"minecraft:dirt"_s);
    // Rows from a handler show the size that holds them.
    shown.instance.clearRows(u"网格");
    shown.instance.appendRows(u"网格", {{u"a"_s, {}, {}, {}}, {{}, u"b"_s}});
    QCOMPARE(cells->size(), 5);
    QCOMPARE(shown.instance.rows(u"网格")[1][1], u"b"_s);
    QCOMPARE(cells->cell(4, 0)->text(), QString());
}

void tst_MethodWindow::numberBoxesAndPlaceholder()
{
    Session session(m_host, m_folder.path());
    Shown shown(controlsForm(), session);
    auto *integer = shown.control<QLineEdit>(u"整数"_s);
    auto *number = shown.control<QLineEdit>(u"数"_s);
    QTest::keyClicks(integer, u"-12a.5"_s);
    QCOMPARE(shown.instance.text(u"整数"), u"-125"_s);
    QTest::keyClicks(number, u"1.5.0e"_s);
    QCOMPARE(shown.instance.text(u"数"), u"1.50"_s);
    QCOMPARE(number->placeholderText(), u"可不填"_s);
    m_host.chooseLanguage(Language::English);
    retranslateWindows();
    QCOMPARE(number->placeholderText(), u"optional"_s);
    m_host.chooseLanguage(Language::Chinese);
    retranslateWindows();
}

void tst_MethodWindow::typingRunsTheEditHandler()
{
    Session session(m_host, m_folder.path());
    Shown shown(controlsForm(), session);
    QTest::keyClicks(shown.control<QLineEdit>(u"搜索"_s), u"ab"_s);
    QCOMPARE(shown.instance.rows(u"选择"), (QList<QStringList>{{u"ab"_s}}));
    // A handler's own change of the text runs nothing.
    shown.instance.setText(u"搜索", u"x"_s);
    QCOMPARE(shown.instance.rows(u"选择"), (QList<QStringList>{{u"ab"_s}}));
}

void tst_MethodWindow::chosenRowInTheOrderAdded()
{
    Session session(m_host, m_folder.path());
    Shown shown(controlsForm(), session);
    auto *list = shown.control<QTreeWidget>(u"选择"_s);
    shown.instance.appendRows(u"选择", {{u"b"_s}, {u"c"_s}, {u"a"_s}});
    QCOMPARE(shown.instance.currentRow(u"选择"), -1);
    shown.instance.setCurrentRow(u"选择", 1);
    QCOMPARE(list->currentItem()->text(0), u"c"_s);
    // Sorted by its heading, a row is still counted where it was added.
    list->header()->sectionClicked(0);
    const QRect third = list->visualItemRect(list->topLevelItem(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third.center());
    QCOMPARE(list->currentItem()->text(0), u"a"_s);
    QCOMPARE(shown.instance.currentRow(u"选择"), 2);
}

void tst_MethodWindow::catalogTextsInEnglish()
{
    const methods::FormRef found = methods::findForms(methods::builtinCatalog(), u"Transposer addFillRecipe"_s).value(0);
    QVERIFY(found.method);
    const FormTemplate form = methodForm(found);
    Session session(m_host, m_folder.path());
    Shown shown(form, session);
    auto *title = shown.control<CaptionLabel>(u"标题"_s);
    QCOMPARE(shown.window.windowTitle(), u"流体灌装机 · 添加灌装配方"_s);
    QCOMPARE(title->caption(), u"热力膨胀 · 流体灌装机 · 添加灌装配方"_s);
    m_host.chooseLanguage(Language::English);
    retranslateWindows();
    QCOMPARE(shown.window.windowTitle(), u"Fluid Transposer · Add fill recipe"_s);
    QCOMPARE(title->caption(), u"Thermal Expansion · Fluid Transposer · Add fill recipe"_s);
    QCOMPARE(shown.control<CaptionButton>(u"生成语句"_s)->caption(), u"Write the statement"_s);
    m_host.chooseLanguage(Language::Chinese);
    retranslateWindows();
    QCOMPARE(title->caption(), u"热力膨胀 · 流体灌装机 · 添加灌装配方"_s);
}

// Extended Crafting's table: the tier typed picks the grid's size (3, 5, 7, 9); a number beyond them, none.
void tst_MethodWindow::gridFollowsTheTier()
{
    const methods::FormRef found = methods::findForms(methods::builtinCatalog(), u"TableCrafting addShaped"_s).value(1);
    QVERIFY(found.method);
    const FormTemplate form = methodForm(found);
    Session session(m_host, m_folder.path());
    Shown shown(form, session);
    auto *cells = shown.control<GridEditor>(u"ingredients"_s);
    QCOMPARE(cells->size(), 3);
    QTest::keyClicks(shown.control<QLineEdit>(u"tier"_s), u"2"_s);
    QCOMPARE(cells->size(), 5);
    QCOMPARE(shown.instance.rows(u"ingredients").size(), 5);
    shown.control<QLineEdit>(u"tier"_s)->clear();
    QTest::keyClicks(shown.control<QLineEdit>(u"tier"_s), u"4"_s);
    QCOMPARE(cells->size(), 9);
    QTest::keyClicks(shown.control<QLineEdit>(u"tier"_s), u"0"_s);
    QCOMPARE(cells->size(), 9);
}

// The user's way through the method window on its widgets: the search typed, a row clicked, the form opened and
// filled, its statement in the output box, and the box handed to the export.
void tst_MethodWindow::fromSearchToExport()
{
    test::Run run;
    run.host.binder = [](FormInstance &window) { return std::make_shared<FormWindow>(window); };
    const auto shownOf = [](FormInstance &instance) {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *window = qobject_cast<FormWindow *>(widget); window && window->objectName() == instance.form().id)
                return window;
        }
        return static_cast<FormWindow *>(nullptr);
    };
    run.host.expect(u"MethodWindow"_s, [&](FormInstance &methods) {
        FormWindow *window = shownOf(methods);
        QVERIFY(window);
        window->show();
        QTest::keyClicks(window->control(u"搜索框"_s), u"recipes addShaped"_s);
        auto *list = qobject_cast<QTreeWidget *>(window->control(u"列表1"_s));
        // CraftTweaker's own first: its second overload, with a name.
        QVERIFY(list->topLevelItemCount() >= 2);
        QVERIFY(list->topLevelItem(1)->text(3).startsWith(u"recipes.addShaped(String name, "_s));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(1)).center());
        run.host.expect(u"MethodForm"_s, [&](FormInstance &form) {
            FormWindow *shown = shownOf(form);
            QVERIFY(shown);
            shown->show();
            QTest::keyClicks(shown->control(u"name"_s), u"sticks"_s);
            QTest::keyClicks(shown->control(u"output"_s), u"minecraft:stick"_s);
            QTest::keyClicks(shown->control(u"output.amount"_s), u"4"_s);
            auto *cells = qobject_cast<GridEditor *>(shown->control(u"ingredients"_s));
            QTest::keyClicks(cells->cell(0, 1), u"<ore:plankWood>"_s);
            QTest::keyClicks(cells->cell(1, 1), u"ore:plankWood"_s);
            QTest::mouseClick(shown->control(u"生成语句"_s), Qt::LeftButton);
            QCOMPARE(form.text(u"输出框"),
                     u"recipes.addShaped(\"sticks\",<minecraft:stick>*4,[[<ore:plankWood>],[<ore:plankWood>]]);\r\n"_s);
            QCOMPARE(qobject_cast<MultiLineBox *>(shown->control(u"输出框"_s))->text(), form.text(u"输出框"));
            QTest::mouseClick(shown->control(u"提交"_s), Qt::LeftButton);
        });
        QTest::mouseClick(window->control(u"打开"_s), Qt::LeftButton);
    });
    openModal(run.session, u"MethodWindow");
    QCOMPARE(run.session.state.ExportPayload,
             "recipes.addShaped(\"sticks\",<minecraft:stick>*4,[[<ore:plankWood>],[<ore:plankWood>]]);\r\n");
    QVERIFY(run.host.pending().isEmpty());
    QVERIFY(run.host.messages.isEmpty());
}

QTEST_MAIN(tst_MethodWindow)
#include "tst_method_window.moc"
