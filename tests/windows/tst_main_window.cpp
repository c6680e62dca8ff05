// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/main_window.h"
#include "quillmere_version.h"
#include "scripted_host.h"

#include <QDir>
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
    // The window opens on its own: nothing else opens, nothing is said.
    QCOMPARE(run.host.opened, QStringList());
    QVERIFY(run.host.messages.isEmpty());
}

void tst_MainWindow::everyButtonOpensItsWindow_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("window");
    // The buttons that open a window and do nothing else, whichever they are (tst_catalog checks their targets).
    for (const ButtonHandler &click : mainWindow().clicks) {
        if (!click.opensWindow.isEmpty())
            QTest::newRow(click.opensWindow.toUtf8()) << click.button << click.opensWindow;
    }
}

// A press opens its window over the main window, modally, and leaves the run as it was: the main window's texts
// and captions, the buffers, the files of the run's folder.
void tst_MainWindow::everyButtonOpensItsWindow()
{
    QFETCH(QString, button);
    QFETCH(QString, window);
    Run run;
    QStringList texts;
    for (const ControlSpec &control : mainWindow().controls)
        texts.append(run.main.text(control.name) + u'|' + run.main.toolTip(control.name));
    const QStringList files = QDir(run.folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    run.host.expect(window, [&run](FormInstance &opened) {
        // The main window is still open beneath it.
        QCOMPARE(run.host.depth, 1);
        QCOMPARE(&opened.session(), &run.session);
    });
    run.main.click(button);
    QCOMPARE(run.host.opened, QStringList{window});
    QCOMPARE(run.host.deepest, 1);
    QVERIFY(run.host.pending().isEmpty());
    QVERIFY(run.host.messages.isEmpty());
    QVERIFY(run.session.state.ExportPayload.isEmpty());
    QStringList after;
    for (const ControlSpec &control : mainWindow().controls)
        after.append(run.main.text(control.name) + u'|' + run.main.toolTip(control.name));
    QCOMPARE(after, texts);
    QCOMPARE(QDir(run.folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), files);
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
