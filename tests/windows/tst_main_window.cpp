// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/main_window.h"
#include "quillmere_version.h"
#include "scripted_host.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace qm;
using namespace qm::test;

class tst_MainWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void freshRunIsEmpty();
    void everyButtonOpensItsWindow_data();
    void everyButtonOpensItsWindow();
    void exportRightAfterStartWritesEmptyFile();
    void reopeningStartsFromDesignTexts();
    void aboutChangesNothing();
};

void tst_MainWindow::freshRunIsEmpty()
{
    Run run;
    const RunState &state = run.session.state;
    for (const Text *buffer :
         {&state.MekanismScript, &state.ImportedIdText, &state.ImportedIdCount, &state.Ae2Open, &state.Ae2Close,
          &state.SavedRecipeName, &state.FusionEndIngredients, &state.FusionResultLine, &state.FusionEnergyLine,
          &state.FusionCatalystLine, &state.FusionMiddleIngredients, &state.FusionTierLine})
        QVERIFY(buffer->isEmpty());
    QVERIFY(state.ExportPayload.isEmpty());
    QCOMPARE(state.RandomSuffix, 0);

    const FormTemplate &form = mainWindow();
    QCOMPARE(form.caption, u"Quillmere"_s);
    QCOMPARE(form.outerSize, QSize(704, 202));
    int buttons = 0;
    for (const ControlSpec &control : form.controls)
        buttons += control.kind == ControlKind::Button;
    QCOMPARE(buttons, 16);
    QCOMPARE(run.main.text(u"标签5"), u"方框内请添加该物品的命名空间ID"_s);
    QCOMPARE(run.main.text(u"修改工作台配方1"), u"导出为zs脚本\r\n"_s);
}

void tst_MainWindow::everyButtonOpensItsWindow_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("window");
    const std::pair<const char16_t *, const char16_t *> rows[] = {
        {u"修改工作台配方", u"CraftingWindow"},
        {u"修改工作台配方2", u"FurnaceWindow"},
        {u"修改工作台配方3", u"ModularMachineryWindow"},
        {u"修改工作台配方4", u"GameStageWindow"},
        {u"修改工作台配方10", u"MekanismWindow"},
        {u"修改工作台配方6", u"GameStage2Window"},
        {u"修改工作台配方7", u"ExNihiloWindow"},
        {u"修改工作台配方8", u"Ae2Window"},
        {u"修改工作台配方9", u"InWorldCraftingWindow"},
        {u"修改工作台配方5", u"AboutWindow"},
        {u"修改工作台配方1", u"ExportWindow"},
        {u"修改工作台配方11", u"BulkImportWindow"},
        {u"修改工作台配方12", u"FusionWindow"},
        {u"修改工作台配方15", u"MoreRecipesWindow"},
        {u"修改工作台配方14", u"PackWindow"},
    };
    for (const auto &[button, window] : rows)
        QTest::newRow(QString::fromUtf16(window).toUtf8()) << QString::fromUtf16(button) << QString::fromUtf16(window);
}

void tst_MainWindow::everyButtonOpensItsWindow()
{
    QFETCH(QString, button);
    QFETCH(QString, window);
    Run run;
    QVERIFY2(windowCatalog().contains(window), qPrintable(window + u" is not in the catalog"_s));
    run.main.click(button);
    // Exactly its own window opens, modally.
    QCOMPARE(run.host.opened, QStringList{window});
    QCOMPARE(run.host.deepest, 1);
    QVERIFY(run.session.state.ExportPayload.isEmpty());
}

void tst_MainWindow::exportRightAfterStartWritesEmptyFile()
{
    Run run;
    run.exportAs(u"x"_s);
    QVERIFY(QFile::exists(run.path(u"x.zs"_s)));
    QCOMPARE(QFileInfo(run.path(u"x.zs"_s)).size(), 0);
    QCOMPARE(run.host.messages.value(0).text, writtenMessage(run.path(u"x.zs"_s)));
}

void tst_MainWindow::reopeningStartsFromDesignTexts()
{
    Run run;
    run.host.expect(u"CraftingWindow"_s, [](FormInstance &window) {
        window.setText(u"a"_s, u"<minecraft:egg>"_s);
        window.setText(u"编辑框1"_s, u"typed\r\n"_s);
        window.click(u"添加一个配方2");
    });
    run.host.expect(u"CraftingWindow"_s, [](FormInstance &window) {
        QCOMPARE(window.text(u"a"), u"null"_s);
        QCOMPARE(window.text(u"编辑框5"), u"1"_s);
        QCOMPARE(window.text(u"编辑框13"), u"必填"_s);
        QCOMPARE(window.text(u"编辑框1"), QString());
        QCOMPARE(window.text(u"组合框1"), QString());
    });
    run.main.click(u"修改工作台配方");
    run.main.click(u"修改工作台配方");
    QCOMPARE(run.session.state.ExportPayload, Bytes("typed\r\n"));
    QVERIFY(run.host.pending().isEmpty());
}

void tst_MainWindow::aboutChangesNothing()
{
    Run run;
    for (int i = 0; i < 2; ++i) {
        run.host.expect(u"AboutWindow"_s, [](FormInstance &window) {
            QCOMPARE(window.text(u"标签1"),
                     QStringLiteral("\r\n\r\n\r\n\r\n\r\nQuillmere,版本号：V" QUILLMERE_VERSION "\r\n\r\n\r\n"));
        });
        run.main.click(u"修改工作台配方5");
    }
    QCOMPARE(run.host.opened, (QStringList{u"AboutWindow"_s, u"AboutWindow"_s}));
    QVERIFY(run.session.state.ExportPayload.isEmpty());
    QVERIFY(run.host.messages.isEmpty());
}

QTEST_GUILESS_MAIN(tst_MainWindow)
#include "tst_main_window.moc"
