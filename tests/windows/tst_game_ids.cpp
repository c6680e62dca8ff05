// SPDX-License-Identifier: GPL-3.0-or-later
#include "ids/id_import.h"
#include "level_dat_writer.h"
#include "outside_files.h"
#include "scripted_host.h"
#include "write_faults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace qm;
using namespace qm::test;

namespace {

QByteArray fixtureLog()
{
    QFile file(QStringLiteral(QUILLMERE_FIXTURES "/ids/crafttweaker.log"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString counts(ids::IdStore &store)
{
    return store.table().countsText().chinese();
}

// The run imported one block before; the fixture's log lies in its folder, to be imported now. Its path.
QString oneBlockAndALog(Run &run)
{
    ids::IdTableBuilder earlier;
    earlier.add(ids::IdKind::Block, u"minecraft:bedrock"_s);
    if (!run.gameIds.replace(earlier.take()))
        return {};
    const QString log = run.path(u"crafttweaker.log"_s);
    QFile file(log);
    if (!file.open(QIODevice::WriteOnly) || file.write(fixtureLog()) <= 0)
        return {};
    return log;
}

} // namespace

class tst_GameIds : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void importFromTheMainWindow_data();
    void importFromTheMainWindow();
    void junkNeverReplacesTheTable_data();
    void junkNeverReplacesTheTable();
    void onlyARegularFileIsRead_data();
    void onlyARegularFileIsRead();
    void damagedStoreIsSaidOnce_data();
    void damagedStoreIsSaidOnce();
    void importOverADamagedStoreRepairsIt();
    void aStoreThatCannotBeWrittenStaysAsItWas_data();
    void aStoreThatCannotBeWrittenStaysAsItWas();
    void aTableTooLargeToReadBackIsRefused();
    void cancelledChooserChangesNothing();
    void aCancelledImportChangesNothing_data();
    void aCancelledImportChangesNothing();
    void exportNamesUnknownIds_data();
    void exportNamesUnknownIds();
};

void tst_GameIds::importFromTheMainWindow_data()
{
    QTest::addColumn<bool>("dropped"); // onto the main window, else through the button and its chooser
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message"); // %1: the file, %2: its date
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("stored"); // the kinds of the table afterwards

    const QString before = u"方块 1 个"_s; // what an earlier import left
    QTest::newRow("crafttweaker.log through the button")
        << false << fixtureLog()
        << u"已导入游戏ID表：物品 9 个，方块 4 个，流体 3 个，气体 2 个，实体 3 个，矿物词典 3 个\n文件：%1\n文件日期：%2"_s
        << u"信息："_s << u"物品 9 个，方块 4 个，流体 3 个，气体 2 个，实体 3 个，矿物词典 3 个"_s;
    QTest::newRow("level.dat dropped") << true
                                       << levelDat({u"minecraft:stone"_s, u"minecraft:dirt"_s}, {u"minecraft:stone"_s},
                                                   {u"minecraft:water"_s})
                                       << u"已导入游戏ID表：物品 2 个，方块 1 个，流体 1 个\n文件：%1\n文件日期：%2"_s
                                       << u"信息："_s << u"物品 2 个，方块 1 个，流体 1 个"_s;
    QTest::newRow("a script dropped")
        << true << QByteArray("recipes.remove(<minecraft:stone>);\r\n")
        << u"这个文件既不是 crafttweaker.log 也不是 level.dat，里面没有游戏ID：%1\n"
           "（在游戏里执行 /ct names display unloc、/ct blocks、/ct liquids、/ct entities、/ct oredict 和 /ct gases "
           "后，导入游戏文件夹里的 crafttweaker.log）\n游戏ID表没有改变。"_s
        << u"错误"_s << before;
    QTest::newRow("a level.dat cut short through the button")
        << false << levelDat({u"minecraft:stone"_s}, {}, {}).first(40)
        << u"这个 level.dat 已损坏或不完整：%1\n原因：压缩数据不完整\n游戏ID表没有改变。"_s << u"错误"_s << before;
}

void tst_GameIds::importFromTheMainWindow()
{
    QFETCH(bool, dropped);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QFETCH(QString, title);
    QFETCH(QString, stored);
    Run run;
    ids::IdTableBuilder earlier;
    earlier.add(ids::IdKind::Block, u"minecraft:bedrock"_s);
    QVERIFY(run.gameIds.replace(earlier.take()));

    const QString path = run.path(u"picked"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    if (dropped) {
        run.main.dropFile(path);
    } else {
        run.host.chooseNextFile(path);
        run.main.click(u"修改工作台配方13");
    }
    QCOMPARE(run.host.messages.size(), 1);
    const QString date = QFileInfo(path).lastModified().toString(u"yyyy-MM-dd HH:mm"_s);
    QCOMPARE(run.host.messages[0].text,
             message.replace(u"%1"_s, QDir::toNativeSeparators(path)).replace(u"%2"_s, date));
    QCOMPARE(run.host.messages[0].title, title);
    QVERIFY(run.host.opened.isEmpty());
    // The table in use and the one the next run reads are the same.
    QCOMPARE(counts(run.gameIds), stored);
    ids::IdStore nextRun(run.folder.filePath(u"data"_s));
    QCOMPARE(counts(nextRun), stored);
}

void tst_GameIds::junkNeverReplacesTheTable_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<std::optional<MessageAnswer>>("answer"); // to the question, if it is asked
    QTest::addColumn<QString>("stored");                      // the kinds of the table afterwards

    const QString kept = u"方块 40 个"_s;
    QTest::newRow("a 7-byte junk file") << QByteArray("\"<x:y>\n") << std::optional<MessageAnswer>() << kept;
    QByteArray noise(200, Qt::Uninitialized);
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + 13) % 251);
    QTest::newRow("random bytes and one line in the form of an item") << noise + "\n\"<minecraft:stone>\",\"Stone\"\n"
                                                                      << std::optional<MessageAnswer>() << kept;
    QByteArray random(4 * 1024 * 1024, Qt::Uninitialized);
    quint32 seed = 12345;
    for (char &byte : random) {
        seed = seed * 1103515245 + 12345;
        byte = char(seed >> 24);
    }
    QTest::newRow("4 MB of random bytes") << random << std::optional<MessageAnswer>() << kept;
    QTest::newRow("a real log, smaller but more than half")
        << fixtureLog() << std::optional<MessageAnswer>()
        << u"物品 9 个，方块 4 个，流体 3 个，气体 2 个，实体 3 个，矿物词典 3 个"_s;
    const QByteArray small("Blocks:\n<block:minecraft:stone>, Stone\n<block:minecraft:dirt>, Dirt\n");
    QTest::newRow("a smaller real log, replaced") << small << std::optional(MessageAnswer::Ok) << u"方块 2 个"_s;
    QTest::newRow("a smaller real log, kept") << small << std::optional(MessageAnswer::Cancel) << kept;
}

void tst_GameIds::junkNeverReplacesTheTable()
{
    QFETCH(QByteArray, bytes);
    QFETCH(std::optional<MessageAnswer>, answer);
    QFETCH(QString, stored);
    Run run;
    ids::IdTableBuilder earlier;
    for (int i = 0; i < 40; ++i)
        earlier.add(ids::IdKind::Block, u"minecraft:block_%1"_s.arg(i));
    QVERIFY(run.gameIds.replace(earlier.take()));

    const QString path = run.path(u"picked.log"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    if (answer)
        run.host.answerNextMessage(*answer);
    run.main.dropFile(path);

    QVERIFY(!run.host.messages.isEmpty());
    if (answer) {
        QCOMPARE(run.host.messages[0].text, u"新的ID表只有 2 个ID，现在的表有 40 个，替换吗？"_s);
        QCOMPARE(run.host.messages[0].buttons, MessageButtons::OkCancel);
        // Cancel keeps the table without another word; OK imports as always.
        QCOMPARE(run.host.messages.size(), *answer == MessageAnswer::Ok ? 2 : 1);
        if (*answer == MessageAnswer::Ok)
            QVERIFY(run.host.messages[1].text.startsWith(u"已导入游戏ID表：方块 2 个\n"_s));
    } else {
        QCOMPARE(run.host.messages.size(), 1);
        QCOMPARE(run.host.messages[0].buttons, MessageButtons::Ok);
        const bool imported = stored != u"方块 40 个"_s;
        QCOMPARE(run.host.messages[0].text.startsWith(u"已导入游戏ID表："_s), imported);
        if (!imported)
            QVERIFY(run.host.messages[0].text.endsWith(u"游戏ID表没有改变。"_s));
    }
    QCOMPARE(counts(run.gameIds), stored);
    ids::IdStore nextRun(run.folder.filePath(u"data"_s));
    QCOMPARE(counts(nextRun), stored);
}

void tst_GameIds::onlyARegularFileIsRead_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("reason"); // empty when the file is imported
    for (const OutsideCase &kind : outsideKinds())
        QTest::newRow(kind.name) << int(kind.kind) << refusal(kind.kind);
}

void tst_GameIds::onlyARegularFileIsRead()
{
    QFETCH(int, kind);
    QFETCH(QString, reason);
    Run run;
    ids::IdTableBuilder earlier;
    earlier.add(ids::IdKind::Block, u"minecraft:bedrock"_s);
    QVERIFY(run.gameIds.replace(earlier.take()));
    const QString path = run.path(u"crafttweaker.log"_s);
    {
        const ArrangedOutsideFile arranged(OutsideKind(kind), path, fixtureLog());
        if (!arranged.unavailable.isEmpty())
            QSKIP(qPrintable(arranged.unavailable));
        // Through the button, as a picked file: a pipe would hold up the window for ever.
        run.host.chooseNextFile(path);
        run.main.click(u"修改工作台配方13");
    }
    QCOMPARE(run.host.messages.size(), 1);
    if (reason.isEmpty()) {
        QVERIFY(run.host.messages[0].text.startsWith(u"已导入游戏ID表：物品 9 个"_s));
        return;
    }
    QCOMPARE(run.host.messages[0].text,
             u"无法读取文件：%1\n原因：%2\n游戏ID表没有改变。"_s.arg(QDir::toNativeSeparators(path), reason));
    QCOMPARE(counts(run.gameIds), u"方块 1 个"_s);
}

void tst_GameIds::damagedStoreIsSaidOnce_data()
{
    QTest::addColumn<QByteArray>("stored"); // the stored file, or how to damage the good one ("cut", "flip")
    QTest::addColumn<QString>("reason");
    QTest::newRow("cut short") << QByteArray("cut") << u"校验和不符，文件内容已被改动或不完整"_s;
    QTest::newRow("one bit flipped") << QByteArray("flip") << u"校验和不符，文件内容已被改动或不完整"_s;
    QTest::newRow("a few bytes") << QByteArray("QM") << u"文件不完整（只有 2 字节）"_s;
    QTest::newRow("another file") << QByteArray("recipes.remove(<minecraft:stone>);\r\n") << u"这不是游戏ID表的文件"_s;
}

void tst_GameIds::damagedStoreIsSaidOnce()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, reason);
    {
        Run earlier;
        ids::IdTableBuilder ids;
        ids.add(ids::IdKind::Item, u"minecraft:stone"_s);
        QVERIFY(earlier.gameIds.replace(ids.take()));
        QFile file(earlier.gameIds.filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        if (stored == "cut")
            bytes.chop(3);
        else if (stored == "flip")
            bytes[bytes.size() - 2] = char(bytes[bytes.size() - 2] ^ 4);
        else
            bytes = stored;
        stored = bytes;
    }
    Run run;
    QFile file(run.gameIds.filePath());
    QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(stored) == stored.size());
    file.close();

    // The first export that holds its script against the table says it, the next ones do not.
    run.session.state.ExportPayload = "furnace.remove(<minecraft:stone>);\r\n";
    run.exportAs(u"first"_s);
    run.exportAs(u"second"_s);
    QStringList texts;
    for (const ShownMessage &message : std::as_const(run.host.messages))
        texts.append(message.text);
    QCOMPARE(texts, (QStringList{u"游戏ID表已损坏，请重新导入：%1"_s.arg(reason),
                                 writtenMessage(run.path(u"first.zs"_s)), writtenMessage(run.path(u"second.zs"_s))}));
    QVERIFY(run.gameIds.table().isEmpty());
}

void tst_GameIds::importOverADamagedStoreRepairsIt()
{
    Run run;
    QFile file(run.gameIds.filePath());
    QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("damaged") > 0);
    file.close();
    const QString log = run.path(u"crafttweaker.log"_s);
    QFile source(log);
    QVERIFY(source.open(QIODevice::WriteOnly) && source.write(fixtureLog()) > 0);
    source.close();
    // The import is what the damage asks for: it is not told of, neither now nor later.
    run.main.dropFile(log);
    run.session.state.ExportPayload = "furnace.remove(<minecraft:stone>);\r\n";
    run.exportAs(u"after"_s);
    QStringList texts;
    for (const ShownMessage &message : std::as_const(run.host.messages))
        texts.append(message.text.section(u'：', 0, 0));
    QCOMPARE(texts, (QStringList{u"已导入游戏ID表"_s, writtenMessage(run.path(u"after.zs"_s))}));
}

void tst_GameIds::aStoreThatCannotBeWrittenStaysAsItWas_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("reason");
    for (const WriteFaultCase &fault : writeFaults()) {
        // The store makes its own folder: a missing one is no fault.
        if (fault.fault != WriteFault::MissingFolder)
            QTest::newRow(fault.name) << int(fault.fault) << QString::fromUtf8(fault.reason);
    }
}

// A table small enough to sit in a write buffer whole must fail on a full disk as a large one does.
void tst_GameIds::aStoreThatCannotBeWrittenStaysAsItWas()
{
    QFETCH(int, fault);
    QFETCH(QString, reason);
    Run run;
    const QString log = oneBlockAndALog(run);
    QVERIFY(!log.isEmpty());
    // The log stays readable to the ordinary user a permission fault runs as.
    const QFile::Permissions readable = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther;
    QVERIFY(QFile::setPermissions(log, readable));
    QVERIFY(QFile::setPermissions(run.folder.path(), readable | QFile::ExeOwner | QFile::ExeOther));
    {
        ArrangedFault arranged(WriteFault(fault), run.gameIds.filePath());
        if (!arranged.unavailable.isEmpty())
            QSKIP(qPrintable(arranged.unavailable));
        run.main.dropFile(log);
        QCOMPARE(arranged.damage(), QString());
    }
    QCOMPARE(run.host.messages.size(), 1);
    QCOMPARE(run.host.messages[0].text, u"游戏ID表无法保存到 %1\n原因：%2\n游戏ID表没有改变。"_s.arg(
                                            QDir::toNativeSeparators(run.gameIds.filePath()), reason));
    QCOMPARE(run.host.messages[0].title, u"错误"_s);
    QCOMPARE(counts(run.gameIds), u"方块 1 个"_s);
}

// The store reads back no file larger than its limit: it writes none either, and says why at the import.
void tst_GameIds::aTableTooLargeToReadBackIsRefused()
{
    Run run;
    const QByteArray log = fixtureLog();
    const QString source = run.path(u"crafttweaker.log"_s);
    QFile file(source);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(log) == log.size());
    file.close();
    const qint64 stored = ids::importIdFile(source).table->toBytes().size();
    // A limit the fixture's table exceeds by a byte, and one it just meets.
    ids::IdStore small(run.path(u"small"_s), stored - 1);
    run.session.gameIds = &small;
    run.main.dropFile(source);
    QCOMPARE(run.host.messages.size(), 1);
    QCOMPARE(run.host.messages[0].text,
             u"游戏ID表无法保存到 %1\n原因：保存后的表会超过 %2，下次启动时无法读回\n游戏ID表没有改变。"_s.arg(
                 QDir::toNativeSeparators(small.filePath()), u"%1 字节"_s.arg(stored - 1)));
    QVERIFY(!QFile::exists(small.filePath()));
    QVERIFY(small.table().isEmpty());

    ids::IdStore enough(run.path(u"enough"_s), stored);
    run.session.gameIds = &enough;
    run.main.dropFile(source);
    QVERIFY(run.host.messages.value(1).text.startsWith(u"已导入游戏ID表：物品 9 个"_s));
    ids::IdStore nextRun(run.path(u"enough"_s), stored);
    QCOMPARE(counts(nextRun), counts(enough));
    QCOMPARE(nextRun.takeDamage(), Message());
}

void tst_GameIds::aCancelledImportChangesNothing_data()
{
    QTest::addColumn<QString>("cancelled"); // the work the user cancels; empty: none
    QTest::addColumn<QStringList>("said");
    const QString imported = u"已导入游戏ID表：物品 9 个，方块 4 个，流体 3 个，气体 2 个，实体 3 个，矿物词典 3 个"_s;
    QTest::newRow("not cancelled") << QString() << QStringList{imported};
    QTest::newRow("reading the file") << u"正在读取 "_s << QStringList();
    // Saving cannot stop halfway: the table is saved all the same.
    QTest::newRow("saving the table") << u"正在保存"_s << QStringList{imported};
}

// The file is read, and the table saved, while the desktop waits with a Cancel button: a cancelled reading changes
// nothing and says nothing.
void tst_GameIds::aCancelledImportChangesNothing()
{
    QFETCH(QString, cancelled);
    QFETCH(QStringList, said);
    Run run;
    const QString log = oneBlockAndALog(run);
    QVERIFY(!log.isEmpty());
    if (!cancelled.isEmpty())
        run.host.cancelWait(cancelled);
    run.main.dropFile(log);
    QCOMPARE(run.host.waits, (QStringList{u"正在读取 %1 里的游戏ID……"_s.arg(QDir::toNativeSeparators(log)),
                                          u"正在保存游戏ID表……"_s})
                                 .first(cancelled == u"正在读取 " ? 1 : 2));
    QStringList texts;
    for (const ShownMessage &message : std::as_const(run.host.messages))
        texts.append(message.text.section(u'\n', 0, 0));
    QCOMPARE(texts, said);
    const QString stored = said.isEmpty() ? u"方块 1 个"_s : u"物品 9 个，方块 4 个，流体 3 个，气体 2 个，实体 3 个，矿物词典 3 个"_s;
    QCOMPARE(counts(run.gameIds), stored);
    QCOMPARE(counts(*std::make_unique<ids::IdStore>(run.folder.filePath(u"data"_s))), stored);
}

void tst_GameIds::cancelledChooserChangesNothing()
{
    Run run;
    run.host.chooseNextFile(std::nullopt);
    run.main.click(u"修改工作台配方13");
    QVERIFY(run.host.messages.isEmpty());
    QVERIFY(run.gameIds.table().isEmpty());
    QVERIFY(!QFile::exists(run.gameIds.filePath()));
}

void tst_GameIds::exportNamesUnknownIds_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("check"); // the check's message after the write; %1: the log, %2: its date

    QTest::newRow("known IDs: silent") << QByteArray(
        "furnace.remove(<minecraft:stone:1>);\r\nrecipes.remove(<ore:ingotIron>);\r\n")
                                       << QString() << QString();
    QTest::newRow("an unknown ID, with the nearest known")
        << QByteArray("furnace.remove(<minecraft:stone:1>);\r\nfurnace.remove(<minecraft:iron_ingto>);\r\n")
        << QString()
        << u"游戏ID表里没有 1 个ID（ID表来自 %1，文件日期 %2）：\n第 2 行：<minecraft:iron_ingto>，最接近的是 "
           "<minecraft:iron_ingot>"_s;
    QTest::newRow("after the syntax check's own findings")
        << QByteArray("furnace.remove(<minecraft:iron_ingto>)\r\n") << QString()
        << u"检查发现 1 处问题，游戏加载这个脚本时会出错：…\n\n"
           "游戏ID表里没有 1 个ID（ID表来自 %1，文件日期 %2）：\n第 1 行：<minecraft:iron_ingto>，最接近的是 "
           "<minecraft:iron_ingot>"_s;
    QTest::newRow("the fusion document is not held against the table")
        << QByteArray("[{\"result\": \"minecraft:nope\"}]") << u".json"_s << QString();
}

void tst_GameIds::exportNamesUnknownIds()
{
    QFETCH(QByteArray, payload);
    QFETCH(QString, format);
    QFETCH(QString, check);
    Run run;
    const QString log = run.path(u"crafttweaker.log"_s);
    QFile file(log);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(fixtureLog()) > 0);
    file.close();
    run.main.dropFile(log);
    run.host.messages.clear();

    run.session.state.ExportPayload = payload;
    run.exportAs(u"checked"_s, format);
    QVERIFY(QFile::exists(run.path(u"checked"_s + (format.isEmpty() ? u".zs"_s : format)))); // written all the same
    QCOMPARE(run.host.messages.value(0).text,
             writtenMessage(run.path(u"checked"_s + (format.isEmpty() ? u".zs"_s : format))));
    QCOMPARE(run.host.messages.size(), check.isEmpty() ? 1 : 2);
    if (check.isEmpty())
        return;
    QCOMPARE(run.host.messages[1].title, u"检查"_s);
    QString expected = check.replace(u"%1"_s, QDir::toNativeSeparators(log))
                           .replace(u"%2"_s, QFileInfo(log).lastModified().toString(u"yyyy-MM-dd HH:mm"_s));
    // The syntax check's own findings ("…") are its business: here only that the IDs follow them.
    const QString shown = run.host.messages[1].text;
    const qsizetype elided = expected.indexOf(u'…');
    if (elided >= 0) {
        QVERIFY(shown.startsWith(expected.first(elided)));
        QVERIFY2(shown.endsWith(expected.sliced(elided + 1)), qPrintable(shown));
        return;
    }
    QCOMPARE(shown, expected);
}

QTEST_GUILESS_MAIN(tst_GameIds)
#include "tst_game_ids.moc"
