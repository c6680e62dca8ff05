// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/bulk_import.h"
#include "core/files.h"
#include "core/statement.h"
#include "outside_files.h"
#include "scripted_host.h"
#include "write_faults.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace qm;
using namespace qm::test;

namespace {

// A row with a batch switch, as the stage windows have them.
const FormTemplate &batchRow()
{
    static const FormTemplate form =
        makeForm("BatchRow", "batch", {400, 300},
                 {
                     editBox("stage", {0, 0, 100, 24}),
                     editBox("id", {0, 30, 100, 24}),
                     checkBox("batch", {0, 60, 100, 24}, "批量导入"),
                     button("add", {0, 90, 100, 24}, "add"),
                     multiLineBox("out", {0, 120, 400, 100}, ScrollBar::None),
                 },
                 {on("add", batched("batch", "id", "out",
                                    {{"addStage('", ctl("stage"), "','", batchId(), "');\r\n"},
                                     {"toggleSpawner('", batchId(), "',true);\r\n"}}))});
    return form;
}

Text pressBatchRow(Run &run, bool batch, const QString &id = u"single"_s)
{
    FormInstance row(batchRow(), run.session);
    row.setText(u"stage", u"s1"_s);
    row.setText(u"id", id);
    row.setChecked(u"batch", batch);
    row.click(u"add");
    return row.text(u"out");
}

} // namespace

class tst_BulkImport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void writesListAndCount_data();
    void writesListAndCount();
    void importTwiceIsTheSame();
    void characterOutsideGbkIsRefused();
    void nulIsRefusedWithItsLine_data();
    void nulIsRefusedWithItsLine();
    void batchReadsOnlyARegularListFile_data();
    void batchReadsOnlyARegularListFile();
    void failedWriteKeepsLastImport();
    void listFileFaultKeepsLastImport_data();
    void listFileFaultKeepsLastImport();
    void batchFollowsTheImport();
    void batchBeforeAnyImportProducesNothing();
    void batchOverChangedFile_data();
    void batchOverChangedFile();
    void batchItemStaysInRange();
};

void tst_BulkImport::writesListAndCount_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<Bytes>("file");
    QTest::addColumn<QString>("count");
    QTest::newRow("two ids") << u"minecraft:stone\r\nminecraft:dirt"_s << Bytes("minecraft:stone\r\nminecraft:dirt")
                             << u"2"_s;
    QTest::newRow("trailing break") << u"a\r\nb\r\n"_s << Bytes("a\r\nb\r\n") << u"2"_s;
    QTest::newRow("empty line counts") << u"a\r\n\r\nb"_s << Bytes("a\r\n\r\nb") << u"3"_s;
    QTest::newRow("empty box") << QString() << Bytes() << u"0"_s;
    QTest::newRow("line feeds alone") << u"a\nb"_s << Bytes("a\nb") << u"1"_s;
    QTest::newRow("Chinese in GBK") << u"石头\r\n泥土"_s << Bytes("\xca\xaf\xcd\xb7\r\n\xc4\xe0\xcd\xc1") << u"2"_s;
    QTest::newRow("blanks kept") << u" a \r\n"_s << Bytes(" a \r\n") << u"1"_s;
}

void tst_BulkImport::writesListAndCount()
{
    QFETCH(QString, list);
    QFETCH(Bytes, file);
    QFETCH(QString, count);
    Run run;
    importList(run, list);
    const QString path = run.path(u"临时文件.txt"_s);
    QVERIFY(QFile::exists(path));
    QCOMPARE(fileBytes(path), file);
    QCOMPARE(run.session.state.ImportedIdText, list);
    QCOMPARE(run.session.state.ImportedIdCount, count);
    QCOMPARE(run.host.messages.size(), 1);
    QCOMPARE(run.host.messages[0].text, u"写入完毕！"_s);
    QCOMPARE(run.host.messages[0].title, u"信息："_s);
}

void tst_BulkImport::importTwiceIsTheSame()
{
    Run run;
    run.host.expect(u"BulkImportWindow"_s, [&](FormInstance &window) {
        window.setText(u"编辑框1", u"a\r\nb"_s);
        window.click(u"按钮1");
        window.click(u"按钮1");
    });
    run.main.click(u"修改工作台配方11");
    QCOMPARE(fileBytes(run.path(u"临时文件.txt"_s)), Bytes("a\r\nb"));
    QCOMPARE(run.session.state.ImportedIdCount, u"2"_s);
    QCOMPARE(run.host.messages.size(), 2);
    // A new opening starts empty, while the import stays.
    run.host.expect(u"BulkImportWindow"_s, [](FormInstance &window) { QCOMPARE(window.text(u"编辑框1"), QString()); });
    run.main.click(u"修改工作台配方11");
    QCOMPARE(run.session.state.ImportedIdText, u"a\r\nb"_s);
}

void tst_BulkImport::characterOutsideGbkIsRefused()
{
    Run run;
    importList(run, u"minecraft:stone"_s);
    run.host.messages.clear();
    importList(run, u"minecraft:dirt\r\n😀"_s);
    QCOMPARE(run.host.messages.size(), 1);
    QVERIFY2(run.host.messages[0].text.contains(u"😀"_s), qPrintable(run.host.messages[0].text));
    QVERIFY(run.host.messages[0].text.contains(u"1F600"_s));
    QCOMPARE(fileBytes(run.path(u"临时文件.txt"_s)), Bytes("minecraft:stone"));
    QCOMPARE(run.session.state.ImportedIdText, u"minecraft:stone"_s);
    QCOMPARE(run.session.state.ImportedIdCount, u"1"_s);
}

void tst_BulkImport::nulIsRefusedWithItsLine_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("line");
    QTest::newRow("first line") << u"\0minecraft:dirt"_s << 1;
    QTest::newRow("inside the third line") << u"minecraft:dirt\r\n\r\nminecraft:\0sand\r\nminecraft:gravel"_s << 3;
    QTest::newRow("alone on the last line") << u"minecraft:dirt\r\n\0"_s << 2;
}

void tst_BulkImport::nulIsRefusedWithItsLine()
{
    QFETCH(QString, list);
    QFETCH(int, line);
    Run run;
    importList(run, u"minecraft:stone\r\nminecraft:cobblestone"_s);
    run.host.messages.clear();
    importList(run, list);
    QCOMPARE(run.host.messages.size(), 1);
    QCOMPARE(
        run.host.messages[0].text,
        u"列表第 %1 行有一个空字符（U+0000），它无法保存在列表文件中，列表没有写入。\n请删除这个字符后再写入。"_s.arg(
            line));
    QCOMPARE(run.host.messages[0].title, u"错误"_s);
    // The last import stands, and a batch still follows it without a word.
    QCOMPARE(fileBytes(run.path(u"临时文件.txt"_s)), Bytes("minecraft:stone\r\nminecraft:cobblestone"));
    QCOMPARE(run.session.state.ImportedIdCount, u"2"_s);
    run.host.messages.clear();
    QCOMPARE(pressBatchRow(run, true),
             u"addStage('s1','minecraft:stone');\r\ntoggleSpawner('minecraft:stone',true);\r\n"
             "addStage('s1','minecraft:cobblestone');\r\ntoggleSpawner('minecraft:cobblestone',true);\r\n"_s);
    QVERIFY(run.host.messages.isEmpty());
}

void tst_BulkImport::batchReadsOnlyARegularListFile_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("reason"); // empty when the batch runs
    for (const OutsideCase &kind : outsideKinds())
        QTest::newRow(kind.name) << int(kind.kind) << refusal(kind.kind);
}

void tst_BulkImport::batchReadsOnlyARegularListFile()
{
    QFETCH(int, kind);
    QFETCH(QString, reason);
    Run run;
    importList(run, u"a\r\nb"_s);
    run.host.messages.clear();
    const QString path = run.path(u"临时文件.txt"_s);
    QVERIFY(QFile::remove(path));
    Text out;
    {
        const ArrangedOutsideFile arranged(OutsideKind(kind), path, "a\r\nb");
        if (!arranged.unavailable.isEmpty())
            QSKIP(qPrintable(arranged.unavailable));
        out = pressBatchRow(run, true);
    }
    if (reason.isEmpty()) {
        QCOMPARE(
            out,
            u"addStage('s1','a');\r\ntoggleSpawner('a',true);\r\naddStage('s1','b');\r\ntoggleSpawner('b',true);\r\n"_s);
        QVERIFY(run.host.messages.isEmpty());
        return;
    }
    QCOMPARE(out, QString());
    QCOMPARE(run.host.messages.size(), 1);
    QCOMPARE(run.host.messages[0].text, u"批量导入的列表文件在导入之后被改动过，这次没有生成任何语句：\n"_s
                                            + QDir::toNativeSeparators(path) + u"\n原因："_s + reason
                                            + u"\n请重新批量导入物品或方块id。"_s);
}

void tst_BulkImport::failedWriteKeepsLastImport()
{
    Run run;
    importList(run, u"a\r\nb"_s);
    // The list file cannot be replaced: something made a folder of its name.
    QVERIFY(QFile::remove(run.path(u"临时文件.txt"_s)));
    QVERIFY(QDir(run.folder.path()).mkdir(u"临时文件.txt"_s));
    run.host.messages.clear();
    importList(run, u"x\r\ny\r\nz"_s);
    QCOMPARE(run.host.messages.size(), 1);
    QVERIFY(run.host.messages[0].text != u"写入完毕！"_s);
    QVERIFY(run.host.messages[0].text.contains(u"临时文件.txt"_s));
    QCOMPARE(run.session.state.ImportedIdText, u"a\r\nb"_s);
    QCOMPARE(run.session.state.ImportedIdCount, u"2"_s);
}

void tst_BulkImport::listFileFaultKeepsLastImport_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("reason");
    for (const WriteFaultCase &fault : writeFaults())
        QTest::newRow(fault.name) << int(fault.fault) << QString::fromUtf8(fault.reason);
}

void tst_BulkImport::listFileFaultKeepsLastImport()
{
    QFETCH(int, fault);
    QFETCH(QString, reason);
    Run run;
    importList(run, u"minecraft:stone\r\nminecraft:dirt"_s);
    run.host.messages.clear();
    const QString path = run.path(u"临时文件.txt"_s);
    std::optional<ArrangedFault> arranged;
    run.host.expect(u"BulkImportWindow"_s, [&](FormInstance &window) {
        window.setText(u"编辑框1", u"minecraft:cobblestone\r\nminecraft:gravel\r\nminecraft:sand"_s);
        arranged.emplace(WriteFault(fault), path);
        if (arranged->unavailable.isEmpty())
            window.click(u"按钮1");
    });
    run.main.click(u"修改工作台配方11");
    if (!arranged->unavailable.isEmpty())
        QSKIP(qPrintable(arranged->unavailable));
    QCOMPARE(arranged->damage(), QString());
    QCOMPARE(run.session.state.ImportedIdText, u"minecraft:stone\r\nminecraft:dirt"_s);
    QCOMPARE(run.session.state.ImportedIdCount, u"2"_s);
    QCOMPARE(run.host.messages.size(), 1);
    QCOMPARE(run.host.messages[0].text,
             u"写入失败，列表没有保存：\n"_s + QDir::toNativeSeparators(path) + u"\n原因："_s + reason);
}

void tst_BulkImport::batchFollowsTheImport()
{
    Run run;
    importList(run, u"minecraft:zombie\r\n\r\nminecraft:creeper\r\n"_s);
    QCOMPARE(pressBatchRow(run, true),
             u"addStage('s1','minecraft:zombie');\r\ntoggleSpawner('minecraft:zombie',true);\r\n"
             "addStage('s1','');\r\ntoggleSpawner('',true);\r\n"
             "addStage('s1','minecraft:creeper');\r\ntoggleSpawner('minecraft:creeper',true);\r\n"_s);
    // Unticked, the row's own box is used once.
    QCOMPARE(pressBatchRow(run, false), u"addStage('s1','single');\r\ntoggleSpawner('single',true);\r\n"_s);
}

void tst_BulkImport::batchBeforeAnyImportProducesNothing()
{
    Run run;
    // A list file from an earlier run does not count.
    QFile old(run.path(u"临时文件.txt"_s));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("minecraft:stone\r\n");
    old.close();
    QCOMPARE(pressBatchRow(run, true), QString());
    importList(run, QString());
    run.host.messages.clear();
    QCOMPARE(pressBatchRow(run, true), QString());
    QVERIFY(run.host.messages.isEmpty());
}

void tst_BulkImport::batchOverChangedFile_data()
{
    // The import was the two lines a and b; then the list file changed behind the program's back.
    QTest::addColumn<bool>("removed");
    QTest::addColumn<Bytes>("file"); // what the list file holds at the batch
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("reason"); // empty when the batch runs
    QTest::newRow("unchanged") << false << Bytes("a\r\nb") << u"a|b|"_s << QString();
    QTest::newRow("lines added behind the import") << false << Bytes("a\r\nb\r\nc\r\n") << u"a|b|"_s << QString();
    QTest::newRow("removed") << true << Bytes() << QString() << u"原因：文件已不存在"_s;
    QTest::newRow("emptied") << false << Bytes() << QString() << u"原因：上次导入了 2 行，文件中现在只有 0 行"_s;
    QTest::newRow("shortened") << false << Bytes("a\r\n") << QString()
                               << u"原因：上次导入了 2 行，文件中现在只有 1 行"_s;
    QTest::newRow("lengthened inside the last line")
        << false << Bytes("a\r\nbc") << QString() << u"原因：第 2 行已与上次导入的不同"_s;
    QTest::newRow("other lines") << false << Bytes("p\r\nq\r\nr\r\ns") << QString()
                                 << u"原因：第 1 行已与上次导入的不同"_s;
    QTest::newRow("garbage bytes") << false << Bytes("\x81\xff\0\xfe", 4) << QString()
                                   << u"原因：文件内容不是GBK编码的文本"_s;
    QTest::newRow("not GBK: UTF-8 Chinese")
        << false << Bytes("\xe7\x9f\xb3\r\nb") << QString() << u"原因：文件内容不是GBK编码的文本"_s;
}

void tst_BulkImport::batchOverChangedFile()
{
    QFETCH(bool, removed);
    QFETCH(Bytes, file);
    QFETCH(QString, out);
    QFETCH(QString, reason);
    Run run;
    importList(run, u"a\r\nb"_s);
    run.host.messages.clear();
    const QString path = run.path(u"临时文件.txt"_s);
    QVERIFY(QFile::remove(path));
    if (!removed) {
        QFile changed(path);
        QVERIFY(changed.open(QIODevice::WriteOnly));
        changed.write(file);
    }
    const FormTemplate rowForm =
        makeForm("Row", "row", {100, 100},
                 {checkBox("batch", {0, 0, 10, 10}, ""), editBox("id", {0, 0, 10, 10}),
                  button("add", {0, 0, 10, 10}, ""), multiLineBox("out", {0, 0, 10, 10}, ScrollBar::None)},
                 {on("add", batched("batch", "id", "out", {{batchId(), "|"}}))});
    FormInstance row(rowForm, run.session);
    row.setChecked(u"batch", true);
    row.click(u"add");
    QCOMPARE(row.text(u"out"), out);
    if (reason.isEmpty()) {
        QVERIFY(run.host.messages.isEmpty());
        return;
    }
    QCOMPARE(run.host.messages.size(), 1);
    QCOMPARE(run.host.messages[0].title, u"提醒"_s);
    QCOMPARE(run.host.messages[0].text, u"批量导入的列表文件在导入之后被改动过，这次没有生成任何语句：\n"_s
                                            + QDir::toNativeSeparators(path) + u"\n"_s + reason
                                            + u"\n请重新批量导入物品或方块id。"_s);
    // The import itself is kept, so that putting the file back makes the batch work again.
    QCOMPARE(run.session.state.ImportedIdCount, u"2"_s);
}

void tst_BulkImport::batchItemStaysInRange()
{
    Run run;
    importList(run, u"a\r\nb"_s);
    QCOMPARE(batchItem(run.session, 1), std::optional<Text>(u"a"_s));
    QCOMPARE(batchItem(run.session, 2), std::optional<Text>(u"b"_s));
    QCOMPARE(batchItem(run.session, 3), std::nullopt);
    QCOMPARE(batchItem(run.session, 0), std::nullopt);
}

QTEST_GUILESS_MAIN(tst_BulkImport)
#include "tst_bulk_import.moc"
