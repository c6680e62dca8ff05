// SPDX-License-Identifier: GPL-3.0-or-later
#include "level_dat_writer.h"
#include "scripted_host.h"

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
    return store.table().countsText();
}

} // namespace

class tst_GameIds : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void importFromTheMainWindow_data();
    void importFromTheMainWindow();
    void cancelledChooserChangesNothing();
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
        << u"已导入游戏ID表：物品 9 个，方块 4 个，流体 3 个，气体 2 个，实体 3 个，矿物词典 3 个\r\n文件：%1\r\n文件日期：%2"_s
        << u"信息："_s << u"物品 9 个，方块 4 个，流体 3 个，气体 2 个，实体 3 个，矿物词典 3 个"_s;
    QTest::newRow("level.dat dropped")
        << true << levelDat({u"minecraft:stone"_s, u"minecraft:dirt"_s}, {u"minecraft:stone"_s}, {u"minecraft:water"_s})
        << u"已导入游戏ID表：物品 2 个，方块 1 个，流体 1 个\r\n文件：%1\r\n文件日期：%2"_s << u"信息："_s
        << u"物品 2 个，方块 1 个，流体 1 个"_s;
    QTest::newRow("a script dropped")
        << true << QByteArray("recipes.remove(<minecraft:stone>);\r\n")
        << u"这个文件既不是 crafttweaker.log 也不是 level.dat，里面没有游戏ID：%1\r\n"
           "（在游戏里执行 /ct names display unloc、/ct blocks、/ct liquids、/ct entities、/ct oredict 和 /ct gases "
           "后，导入游戏文件夹里的 crafttweaker.log）\r\n游戏ID表没有改变。"_s
        << u"错误"_s << before;
    QTest::newRow("a level.dat cut short through the button")
        << false << levelDat({u"minecraft:stone"_s}, {}, {}).first(40)
        << u"这个 level.dat 已损坏或不完整：%1\r\n原因：压缩数据不完整\r\n游戏ID表没有改变。"_s << u"错误"_s << before;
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
    QCOMPARE(run.host.messages[0].text, message.replace(u"%1"_s, QDir::toNativeSeparators(path)).replace(u"%2"_s, date));
    QCOMPARE(run.host.messages[0].title, title);
    QVERIFY(run.host.opened.isEmpty());
    // The table in use and the one the next run reads are the same.
    QCOMPARE(counts(run.gameIds), stored);
    ids::IdStore nextRun(run.folder.filePath(u"data"_s));
    QCOMPARE(counts(nextRun), stored);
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

QTEST_GUILESS_MAIN(tst_GameIds)
#include "tst_game_ids.moc"
