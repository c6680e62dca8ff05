// SPDX-License-Identifier: GPL-3.0-or-later
// quillmere --check, run as a user runs it: no display and no platform chosen.
#include "level_dat_writer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_CheckCli : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void run_data();
    void run();

private:
    QTemporaryDir m_dir;
};

namespace {

void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(path.section(u'/', 0, -2));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

void tst_CheckCli::initTestCase()
{
    QVERIFY(m_dir.isValid());
    write(m_dir.filePath(u"clean.zs"_s), "recipes.remove(<minecraft:stone>,false);\r\n");
    write(m_dir.filePath(u"broken.zs"_s), "recipes.remove(<>,false);\r\nfurnace.addRecipe(<a:b>,<c:d>,);\r\n");
    write(m_dir.filePath(u"pack/scripts/a.zs"_s), "print(1)\r\n");
    write(m_dir.filePath(u"pack/scripts/sub/b.zs"_s), "print(2);\r\n");
    write(m_dir.filePath(u"pack/config/CustomFusionRecipes.json"_s), "{}");
    write(m_dir.filePath(u"pack/notes.txt"_s), "not a script (");

    // A pack folder as the game leaves it: scripts, the fusion mod's file, a log with IDs and the game's errors.
    write(m_dir.filePath(u"game/scripts/items.zs"_s), "recipes.remove(<minecraft:stone>);\r\n"
                                                      "recipes.remove(<minecraft:stnoe>);\r\n"
                                                      "furnace.remove(<ore:ingotIron>, <liquid:watr>);\r\n");
    write(m_dir.filePath(u"game/scripts/sub/broken.zs"_s), "print(1)\r\nprint(2);\r\n");
    write(m_dir.filePath(u"game/config/brandon3055/CustomFusionRecipes.json"_s), "[{\"a\":\"b\"}]");
    write(m_dir.filePath(u"game/crafttweaker.log"_s),
          "[PREINITIALIZATION][CLIENT][INFO] CraftTweaker: Building registry\n"
          "\"<minecraft:stone>\",\"Stone\"\n"
          "Liquids:\n<liquid:water>, Water\n"
          "Ore entries for <ore:ingotIron> :\n-<minecraft:iron_ingot>\n"
          "[INITIALIZATION][CLIENT][INFO] Loading scripts\n"
          "[INITIALIZATION][CLIENT][ERROR] [crafttweaker | SIDE_CLIENT]: Error parsing sub/broken.zs:2 -- ; expected\n"
          "[INITIALIZATION][CLIENT][ERROR] items.zs:2 > Could not resolve <minecraft : stnoe>\n"
          "[INITIALIZATION][CLIENT][WARNING] items.zs:3 > a warning is not an error\n");
    write(m_dir.filePath(u"clean-game/scripts/ok.zs"_s), "recipes.remove(<minecraft:stone>);\r\n");
    write(m_dir.filePath(u"clean-game/crafttweaker.log"_s), "\"<minecraft:stone>\",\"Stone\"\n");
    QVERIFY(QDir(m_dir.path()).mkpath(u"not-a-pack/mods"_s));
    // A pack that was never started with CraftTweaker: its world names the items, without metas.
    write(m_dir.filePath(u"world-only/scripts/a.zs"_s),
          "recipes.remove(<minecraft:stone:3>);\r\nrecipes.remove(<minecraft:dirt>);\r\n");
    write(m_dir.filePath(u"world-only/saves/New World/level.dat"_s),
          qm::test::levelDat({u"minecraft:stone"_s}, {u"minecraft:stone"_s}, {}));
}

void tst_CheckCli::run_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err"); // a text the error output must contain; empty: no error output
    QTest::newRow("clean file") << QStringList{u"--check"_s, u"clean.zs"_s} << 0 << QString() << QString();
    QTest::newRow("problems") << QStringList{u"--check"_s, u"broken.zs"_s, u"clean.zs"_s} << 1
                              << u"broken.zs:1:16: empty <>\n"
                                 "broken.zs:2:31: unexpected ')'\n"_s
                              << QString();
    QTest::newRow("folder: every .zs and .json below it")
        << QStringList{u"--check"_s, u"pack"_s} << 1
        << u"pack/config/CustomFusionRecipes.json:1:1: the document is not an array\n"
           "pack/scripts/a.zs:2:1: unexpected end of file\n"_s
        << QString();
    QTest::newRow("unreadable file") << QStringList{u"--check"_s, u"missing.zs"_s, u"broken.zs"_s} << 2
                                     << u"broken.zs:1:16: empty <>\n"
                                        "broken.zs:2:31: unexpected ')'\n"_s
                                     << u"missing.zs"_s;
    QTest::newRow("nothing to check") << QStringList{u"--check"_s} << 2 << QString() << u"Usage:"_s;
    QTest::newRow("unknown option") << QStringList{u"--check"_s, u"--strict"_s, u"clean.zs"_s} << 2 << QString()
                                    << u"--strict"_s;
    QTest::newRow("help") << QStringList{u"--help"_s} << 0 << QString() << QString();

    const QString unknownIds =
        u"game/scripts/items.zs:2:16: unknown item <minecraft:stnoe>; nearest <minecraft:stone>\n"
        "game/scripts/items.zs:3:33: unknown liquid <liquid:watr>; nearest <liquid:water>\n"_s;
    QTest::newRow("--ids from a log: unknown IDs are problems")
        << QStringList{u"--check"_s, u"--ids"_s, u"game/crafttweaker.log"_s, u"game/scripts/items.zs"_s} << 1
        << unknownIds << QString();
    QTest::newRow("--ids from a pack folder")
        << QStringList{u"--check"_s, u"--ids"_s, u"game"_s, u"game/scripts"_s} << 1
        << unknownIds + u"game/scripts/sub/broken.zs:2:6: ; expected\n"_s << QString();
    QTest::newRow("--ids from a level.dat")
        << QStringList{u"--check"_s, u"--ids"_s, u"world-only/saves/New World/level.dat"_s, u"world-only/scripts"_s}
        << 1 << u"world-only/scripts/a.zs:2:16: unknown item <minecraft:dirt>; nearest <minecraft:stone>\n"_s
        << QString();
    QTest::newRow("--check-pack: a pack with a world and no log")
        << QStringList{u"--check-pack"_s, u"world-only"_s} << 1
        << u"world-only/scripts/a.zs:2:16: unknown item <minecraft:dirt>; nearest <minecraft:stone>\n"_s << QString();
    QTest::newRow("--ids: known IDs only")
        << QStringList{u"--check"_s, u"--ids"_s, u"game"_s, u"clean-game/scripts/ok.zs"_s} << 0 << QString()
        << QString();
    QTest::newRow("--ids: no table there")
        << QStringList{u"--check"_s, u"--ids"_s, u"clean.zs"_s, u"clean.zs"_s} << 2 << QString() << u"clean.zs"_s;
    QTest::newRow("--ids: no IDs in the folder")
        << QStringList{u"--check"_s, u"--ids"_s, u"not-a-pack"_s, u"clean.zs"_s} << 2 << QString() << u"not-a-pack"_s;
    QTest::newRow("--ids without a value")
        << QStringList{u"--check"_s, u"clean.zs"_s, u"--ids"_s} << 2 << QString() << u"--ids needs"_s;
    QTest::newRow("--check-pack: the pack's table, then the game's errors")
        << QStringList{u"--check-pack"_s, u"game"_s} << 1
        << unknownIds
               + u"game/scripts/sub/broken.zs:2:6: ; expected\n"
                 "game/scripts/sub/broken.zs:2: game: ; expected\n"
                 "game/scripts/items.zs:2: game: Could not resolve <minecraft : stnoe>\n"_s
        << QString();
    QTest::newRow("--check-pack: a clean pack")
        << QStringList{u"--check-pack"_s, u"clean-game"_s} << 0 << QString() << QString();
    QTest::newRow("--check-pack: not a pack")
        << QStringList{u"--check-pack"_s, u"not-a-pack"_s} << 2 << QString() << u"not a pack folder"_s;
    QTest::newRow("--check-pack with files too")
        << QStringList{u"--check-pack"_s, u"game"_s, u"clean.zs"_s} << 2 << QString() << u"--check-pack takes"_s;
}

void tst_CheckCli::run()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    environment.remove(u"QT_QPA_PLATFORM"_s);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(m_dir.path());
    process.start(QStringLiteral(QUILLMERE_BINARY), arguments);
    QVERIFY(process.waitForFinished(30000));
    const QString stdOut = QString::fromUtf8(process.readAllStandardOutput());
    const QString stdErr = QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), status);
    if (arguments.contains(u"--help"_s)) {
        QVERIFY2(stdOut.startsWith(u"Usage: quillmere [--check [--ids FILE|PACK] FILE|DIR...]\n"
                                   "       quillmere --check-pack PACK\n"_s),
                 qPrintable(stdOut));
        for (const QString &option : {u"--check FILE|DIR..."_s, u"--ids FILE|PACK"_s, u"--check-pack PACK"_s})
            QVERIFY2(stdOut.contains(option), qPrintable(option));
    } else {
        QCOMPARE(stdOut, out);
    }
    if (err.isEmpty())
        QCOMPARE(stdErr, QString());
    else
        QVERIFY2(stdErr.contains(err), qPrintable(stdErr));
}

QTEST_GUILESS_MAIN(tst_CheckCli)
#include "tst_check_cli.moc"
