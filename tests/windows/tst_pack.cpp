// SPDX-License-Identifier: GPL-3.0-or-later
// The pack folder: choosing it, exporting into it, the ID table that follows it, and the check of all of it.
#include "core/pack_choice.h"
#include "core/pack_window.h"
#include "fixture_files.h"
#include "ids/id_import.h"
#include "ids/id_store.h"
#include "level_dat_writer.h"
#include "outside_files.h"
#include "scripted_host.h"
#include "write_faults.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTest>


using namespace Qt::StringLiterals;
using namespace qm;
using namespace qm::test;

namespace {

const QByteArray logWithIds = "[PREINITIALIZATION][CLIENT][INFO] CraftTweaker: Building registry\n"
                              "List of all registered Items:\n"
                              "\"REGISTRY_NAME\",\"DISPLAY_NAME\"\n"
                              "\"<minecraft:stone>\",\"Stone\"\n"
                              "\"<minecraft:iron_ingot>\",\"Iron Ingot\"\n"
                              "[INITIALIZATION][CLIENT][INFO] Loading scripts\n"
                              "[INITIALIZATION][CLIENT][ERROR] [crafttweaker | SIDE_CLIENT]: Error parsing "
                              "broken.zs:2 -- ; expected\n"
                              "[INITIALIZATION][CLIENT][ERROR] [crafttweaker]: Error executing "
                              "{[0:crafttweaker]: sub/late.zs}: null\n"
                              "java.lang.NullPointerException\n"
                              "\tat Late.__script__(sub/late.zs:1)\n"
                              "\tat __ZenMain__.run(Late)\n"
                              "[INITIALIZATION][CLIENT][WARNING] clean.zs:1 > a warning is no script error\n"
                              "[INITIALIZATION][CLIENT][ERROR] Cannot remove recipes for a null item!\n";

// A run with a pack remembered in the run's own settings file (or in this one), never the user's.
struct PackRun : Run
{
    explicit PackRun(const QString &settings = {})
        : choice(settings.isEmpty() ? path(u"settings.ini"_s) : settings)
    {
        session.pack = &choice;
        followPackIdsOnFirstUse(session);
    }
    QString pack(const QString &name = {}) const { return name.isEmpty() ? path(u"pack"_s) : path(u"pack/"_s + name); }
    // A pack as the game leaves it: scripts clean and broken, a log with IDs and errors, a world.
    void makePack()
    {
        writeFixture(pack(u"scripts/clean.zs"_s), "recipes.remove(<minecraft:stone>);\r\n");
        writeFixture(pack(u"scripts/broken.zs"_s), "recipes.remove(<minecraft:stone>);\r\nprint(1)\r\nprint(2);\r\n"
                                                   "recipes.remove(<minecraft:iron_ingto>);\r\n");
        writeFixture(pack(u"scripts/sub/late.zs"_s), "furnace.remove(<minecraft:stone>);\r\n");
        writeFixture(pack(u"crafttweaker.log"_s), logWithIds);
        writeFixture(pack(u"saves/World 1/level.dat"_s), levelDat({u"minecraft:dirt"_s}, {}, {}));
        QVERIFY(QDir().mkpath(pack(u"mods"_s)));
    }
    // Chooses the pack, opens its check and looks at it.
    void check(const std::function<void(FormInstance &)> &inspect)
    {
        choose(pack());
        host.expect(u"PackWindow"_s, [&](FormInstance &window) {
            host.expect(u"PackCheckWindow"_s, inspect);
            window.click(u"按钮3");
        });
        main.click(u"修改工作台配方14");
        QVERIFY(host.pending().isEmpty());
    }
    void choose(const QString &folder)
    {
        host.expect(u"PackWindow"_s, [this, folder](FormInstance &window) {
            host.chooseNextFile(QDir::toNativeSeparators(folder));
            window.click(u"按钮1");
        });
        main.click(u"修改工作台配方14");
    }
    // Exports the payload from the main window's export button with this name, as typed.
    void exportTyped(const QString &name, const QString &format = {})
    {
        host.expect(u"ExportWindow"_s, [&](FormInstance &window) {
            if (!format.isEmpty())
                window.setText(u"组合框1", format);
            window.setText(u"编辑框4", name);
            window.click(u"添加一个配方2");
        });
        main.click(u"修改工作台配方1");
    }
    PackChoice choice;
};

} // namespace

class tst_Pack : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void choosingAPack();
    void theButtonNamesTheFolder_data();
    void theButtonNamesTheFolder();
    void aFolderThatIsNoPackIsRefused();
    void aChoiceThatCannotBeSavedHolds_data();
    void aChoiceThatCannotBeSavedHolds();
    void aDamagedSettingsFileIsReported();
    void exportGoesIntoThePack_data();
    void exportGoesIntoThePack();
    void replacingAFileOfThePackAsks_data();
    void replacingAFileOfThePackAsks();
    void aFileChangedSinceThisRunWroteItAsks_data();
    void aFileChangedSinceThisRunWroteItAsks();
    void aFileOfThePackPickedInTheChooserIsNotAskedForAgain();
    void withoutAPackExportStaysAsItWas();
    void theTableFollowsThePack_data();
    void theTableFollowsThePack();
    void aMuchSmallerLogAsksFirst_data();
    void aMuchSmallerLogAsksFirst();
    void cancellingLeavesThingsAsTheyWere_data();
    void cancellingLeavesThingsAsTheyWere();
    void theCheckWindowListsEveryProblem();
    void aCleanPackSaysSo_data();
    void aCleanPackSaysSo();
    void aPackFolderThatIsGoneIsSaidSo_data();
    void aPackFolderThatIsGoneIsSaidSo();
    void whatCannotBeReadIsARow_data();
    void whatCannotBeReadIsARow();
    void warningsAndZenUtils();
    void aNewerCraftTweakersLog();
    void theStatementsOfThePack();
};

void tst_Pack::choosingAPack()
{
    PackRun run;
    run.makePack();
    QCOMPARE(run.main.text(u"修改工作台配方14"), u"整合包"_s);
    QCOMPARE(run.main.toolTip(u"修改工作台配方14"), u"还没有选择整合包文件夹"_s);
    run.choose(run.pack());
    QCOMPARE(run.host.messages.size(), 0);
    QCOMPARE(run.choice.folder(), run.pack());
    // The main window keeps its title and label; the button names the folder on a second line.
    QCOMPARE(run.main.text(u"修改工作台配方14"), u"整合包\r\npack"_s);
    QCOMPARE(run.main.toolTip(u"修改工作台配方14"), u"整合包文件夹："_s + QDir::toNativeSeparators(run.pack()));
    QCOMPARE(run.main.text(u"标签5"), u"方框内请添加该物品的命名空间ID"_s);

    // What the window shows of it, and that a later run remembers it.
    run.host.expect(u"PackWindow"_s, [&run](FormInstance &window) {
        QCOMPARE(window.text(u"标签1"), u"整合包文件夹："_s + QDir::toNativeSeparators(run.pack()));
        const QStringList found = window.text(u"标签2").split(u"\r\n"_s);
        QCOMPARE(found.value(0), u"脚本：scripts 文件夹里有 3 个 .zs 文件"_s);
        QVERIFY2(found.value(1).startsWith(u"日志：crafttweaker.log，"_s), qPrintable(found.value(1)));
        QVERIFY2(found.value(2).startsWith(u"存档：1 个（最新：World 1，"_s), qPrintable(found.value(2)));
        QCOMPARE(found.value(3), u"龙之研究配方：还没有 CustomFusionRecipes.json"_s);
        QCOMPARE(found.value(4), u"游戏ID表：物品 2 个（来自 %1）"_s.arg(QDir::toNativeSeparators(
                                     QFileInfo(run.pack(u"crafttweaker.log"_s)).absoluteFilePath())));
        window.click(u"按钮2");
        QCOMPARE(window.text(u"标签1"), u"还没有选择整合包文件夹。"_s);
    });
    {
        PackChoice later(run.path(u"settings.ini"_s));
        QCOMPARE(later.folder(), run.pack());
    }
    run.main.click(u"修改工作台配方14");
    QCOMPARE(run.choice.folder(), QString());
    QCOMPARE(PackChoice(run.path(u"settings.ini"_s)).folder(), QString());
    QCOMPARE(run.main.text(u"修改工作台配方14"), u"整合包"_s);
    QVERIFY(run.host.pending().isEmpty());
}

void tst_Pack::theButtonNamesTheFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name"); // on the button's second line
    QTest::newRow("a folder") << u"/games/整合包"_s << u"整合包"_s;
    QTest::newRow("a Windows path, a separator at its end") << u"D:\\Games\\整合包\\"_s << u"整合包"_s;
    QTest::newRow("a drive as the pack") << u"D:/"_s << u"D:"_s;
    QTest::newRow("a drive, in Windows' notation") << u"D:\\"_s << u"D:"_s;
    QTest::newRow("the root of the file system") << u"/"_s << QDir::toNativeSeparators(u"/"_s);
    QTest::newRow("a network share") << u"//server/packs"_s << u"packs"_s;
}

void tst_Pack::theButtonNamesTheFolder()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QCOMPARE(folderName(folder), name);
    PackRun run;
    QVERIFY(run.choice.choose(folder).isEmpty());
    showChosenPack(run.main, u"修改工作台配方14");
    QCOMPARE(run.main.text(u"修改工作台配方14"), u"整合包\r\n"_s + name);
}

void tst_Pack::aFolderThatIsNoPackIsRefused()
{
    PackRun run;
    QVERIFY(QDir().mkpath(run.path(u"other/mods"_s)));
    run.choose(run.path(u"other"_s));
    QCOMPARE(run.choice.folder(), QString());
    QCOMPARE(run.host.messages.size(), 1);
    QCOMPARE(run.host.messages[0].text,
             u"这个文件夹不是整合包文件夹：%1\n整合包文件夹是游戏的实例文件夹，里面有 scripts 文件夹"
             "（CraftTweaker 的脚本），用 CraftTweaker 启动过游戏后还有 crafttweaker.log；"
             "通常也有 config、mods 和 saves。"_s.arg(QDir::toNativeSeparators(run.path(u"other"_s))));
    QCOMPARE(run.host.messages[0].title, u"错误"_s);
    QCOMPARE(run.main.text(u"修改工作台配方14"), u"整合包"_s);
}

void tst_Pack::aChoiceThatCannotBeSavedHolds_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("reason");
    for (const WriteFaultCase &fault : writeFaults()) {
        // The settings make their own folder; a link in the file's place is Qt's to follow.
        if (fault.fault != WriteFault::MissingFolder && fault.fault != WriteFault::SymlinkSwap)
            QTest::newRow(fault.name) << int(fault.fault) << QString::fromUtf8(fault.reason);
    }
}

// The pack chosen, or no longer chosen, holds for the run when the settings cannot be written, and the user is
// told; nothing of the settings file changes.
void tst_Pack::aChoiceThatCannotBeSavedHolds()
{
    QFETCH(int, fault);
    QFETCH(QString, reason);
    QTemporaryDir settingsFolder;
    const QString settings = settingsFolder.filePath(u"settings.ini"_s);
    writeFixture(settings, "[pack]\nfolder=/earlier\n");
    PackRun run(settings);
    // A pack without IDs to import: nothing else is written.
    writeFixture(run.pack(u"scripts/a.zs"_s), "print(1);\r\n");
    // An unprivileged user reads the pack too.
    QVERIFY(QFile::setPermissions(run.path(QString()), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                           | QFile::ReadOther | QFile::ExeOther));
    QCOMPARE(run.choice.folder(), u"/earlier"_s);
    std::optional<ArrangedFault> arranged;
    arranged.emplace(WriteFault(fault), settings);
    if (!arranged->unavailable.isEmpty())
        QSKIP(qPrintable(arranged->unavailable));
    run.choose(run.pack());
    QCOMPARE(run.choice.folder(), run.pack());
    QCOMPARE(run.main.text(u"修改工作台配方14"), u"整合包\r\npack"_s);
    const QString unsaved = u"设置无法保存："_s + QDir::toNativeSeparators(settings) + u"\n原因："_s + reason;
    QCOMPARE(run.host.messages.size(), 1);
    QCOMPARE(run.host.messages[0].text, unsaved);
    QCOMPARE(run.host.messages[0].title, u"错误"_s);
    // So does a pack no longer chosen.
    run.host.expect(u"PackWindow"_s, [](FormInstance &window) { window.click(u"按钮2"); });
    run.main.click(u"修改工作台配方14");
    QCOMPARE(run.choice.folder(), QString());
    QCOMPARE(run.host.messages.size(), 2);
    QCOMPARE(run.host.messages[1].text, unsaved);
    QCOMPARE(arranged->damage(), QString());
    if (WriteFault(fault) != WriteFault::TargetIsFolder)
        QCOMPARE(fileBytes(settings), QByteArray("[pack]\nfolder=/earlier\n"));
}

// Settings that Qt cannot read. Read at the start, Qt keeps what it could read and writes the choice with it; damaged
// while the program runs, it cannot say whether the choice was written, and the user is told to look.
void tst_Pack::aDamagedSettingsFileIsReported()
{
    QTemporaryDir settingsFolder;
    const QString settings = settingsFolder.filePath(u"settings.ini"_s);
    const QByteArray damaged("[pack\n=\0\xff", 10);
    writeFixture(settings, damaged);
    PackRun run(settings);
    writeFixture(run.pack(u"scripts/a.zs"_s), "print(1);\r\n");
    run.choose(run.pack());
    QCOMPARE(run.host.messages.size(), 0);
    QVERIFY2(fileBytes(settings).contains(QByteArray("folder=" + run.pack().toUtf8())),
             fileBytes(settings).constData());

    writeFixture(settings, damaged + "\n[[");
    run.host.expect(u"PackWindow"_s, [](FormInstance &window) { window.click(u"按钮2"); });
    run.main.click(u"修改工作台配方14");
    QCOMPARE(run.choice.folder(), QString());
    QCOMPARE(run.host.messages.size(), 1);
    QCOMPARE(run.host.messages[0].text,
             u"设置无法保存："_s + QDir::toNativeSeparators(settings) + u"\n原因：设置文件的内容无法读取"_s);
}

void tst_Pack::exportGoesIntoThePack_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("written"); // below the pack
    QTest::newRow("a script into scripts/") << u"tweaks"_s << QString() << u"scripts/tweaks.zs"_s;
    QTest::newRow("a script, .zs picked") << u"tweaks"_s << u".zs"_s << u"scripts/tweaks.zs"_s;
    QTest::newRow("the fusion document where the mod reads it")
        << u"CustomFusionRecipes"_s << u".json"_s << u"config/brandon3055/CustomFusionRecipes.json"_s;
}

void tst_Pack::exportGoesIntoThePack()
{
    QFETCH(QString, name);
    QFETCH(QString, format);
    QFETCH(QString, written);
    PackRun run;
    run.makePack();
    run.choose(run.pack());
    run.session.state.ExportPayload = "recipes.remove(<minecraft:stone>);\r\n";
    run.host.expect(u"ExportWindow"_s, [&](FormInstance &window) {
        if (!format.isEmpty())
            window.setText(u"组合框1", format);
        run.host.chooseNextFile(std::nullopt);
        window.click(u"添加一个配方1"); // the chooser opens in the pack's folder for the format; cancelled
        window.setText(u"编辑框4", name);
        window.click(u"添加一个配方2");
        QCOMPARE(window.text(u"编辑框4"), QDir::toNativeSeparators(run.pack(written)));
    });
    run.main.click(u"修改工作台配方1");
    // The pack's chooser, then the export's.
    QCOMPARE(run.host.choosers.size(), 2);
    QCOMPARE(run.host.choosers[1].spec.initialDirectory,
             QDir::toNativeSeparators(run.pack(written.section(u'/', 0, -2))));
    QCOMPARE(fileBytes(run.pack(written)), Bytes("recipes.remove(<minecraft:stone>);\r\n"));
    QVERIFY(!QFile::exists(run.path(written.section(u'/', -1))));
    QCOMPARE(run.host.messages.value(0).text, writtenMessage(run.pack(written)));
}

void tst_Pack::replacingAFileOfThePackAsks_data()
{
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<Bytes>("afterwards");
    QTest::newRow("OK replaces it") << MessageAnswer::Ok << Bytes("print(1);\r\n");
    QTest::newRow("Cancel keeps the hand-written script") << MessageAnswer::Cancel << Bytes("hand-written\r\n");
}

void tst_Pack::replacingAFileOfThePackAsks()
{
    QFETCH(MessageAnswer, answer);
    QFETCH(Bytes, afterwards);
    PackRun run;
    run.makePack();
    run.choose(run.pack());
    writeFixture(run.pack(u"scripts/foo.zs"_s), "hand-written\r\n");
    run.session.state.ExportPayload = "print(1);\r\n";
    run.host.answerNextMessage(answer);
    run.exportTyped(u"foo"_s);
    QCOMPARE(fileBytes(run.pack(u"scripts/foo.zs"_s)), afterwards);
    QCOMPARE(run.host.messages.value(0).text, u"scripts/foo.zs 已存在，覆盖吗？"_s);
    QCOMPARE(run.host.messages.value(0).buttons, MessageButtons::OkCancel);
    if (answer == MessageAnswer::Cancel) {
        QCOMPARE(run.host.messages.size(), 1); // nothing written, nothing said to be
        return;
    }
    QCOMPARE(run.host.messages.value(1).text, writtenMessage(run.pack(u"scripts/foo.zs"_s)));
    // A file this run wrote itself is replaced as before, without a question.
    run.session.state.ExportPayload = "print(2);\r\n";
    run.exportTyped(u"foo"_s);
    QCOMPARE(fileBytes(run.pack(u"scripts/foo.zs"_s)), Bytes("print(2);\r\n"));
    QCOMPARE(run.host.messages.size(), 3);
    QCOMPARE(run.host.messages.value(2).text, writtenMessage(run.pack(u"scripts/foo.zs"_s)));
}

void tst_Pack::aFileOfThePackPickedInTheChooserIsNotAskedForAgain()
{
    PackRun run;
    run.makePack();
    run.choose(run.pack());
    writeFixture(run.pack(u"scripts/foo.zs"_s), "hand-written\r\n");
    run.session.state.ExportPayload = "print(1);\r\n";
    // The save chooser asked whether to replace it.
    run.host.chooseNextFile(QDir::toNativeSeparators(run.pack(u"scripts/foo.zs"_s)));
    run.host.expect(u"ExportWindow"_s, [&](FormInstance &window) {
        window.setText(u"编辑框4", u"foo"_s);
        window.click(u"添加一个配方1");
        QCOMPARE(run.host.choosers.last().currentName, u"foo.zs"_s);
        QVERIFY(run.host.choosers.last().spec.overwritePrompt);
        window.click(u"添加一个配方2");
    });
    run.main.click(u"修改工作台配方1");
    QCOMPARE(fileBytes(run.pack(u"scripts/foo.zs"_s)), Bytes("print(1);\r\n"));
    QCOMPARE(run.host.messages.size(), 1);
    QCOMPARE(run.host.messages.value(0).text, writtenMessage(run.pack(u"scripts/foo.zs"_s)));
}

void tst_Pack::aFileChangedSinceThisRunWroteItAsks_data()
{
    QTest::addColumn<bool>("inPack");  // a bare name into the pack, else a full path outside any pack
    QTest::addColumn<QString>("change"); // what happens to the file after this run wrote it
    QTest::addColumn<bool>("asks");
    for (const bool inPack : {true, false}) {
        const char *where = inPack ? "in the pack: " : "outside the pack: ";
        QTest::addRow("%shand edits", where) << inPack << u"edit"_s << true;
        QTest::addRow("%sthe same size, changed", where) << inPack << u"same size"_s << true;
        QTest::addRow("%sa second instance wrote it", where) << inPack << u"instance"_s << true;
        QTest::addRow("%stouched, unchanged", where) << inPack << u"touch"_s << false;
        QTest::addRow("%suntouched", where) << inPack << QString() << false;
    }
}

// Someone else changed a file this run wrote (an editor, another instance of the program): replacing it asks, and
// Cancel keeps their changes.
void tst_Pack::aFileChangedSinceThisRunWroteItAsks()
{
    QFETCH(bool, inPack);
    QFETCH(QString, change);
    QFETCH(bool, asks);
    PackRun run;
    run.makePack();
    run.choose(run.pack());
    const QString name = inPack ? u"foo"_s : run.path(u"elsewhere/foo"_s);
    const QString file = inPack ? run.pack(u"scripts/foo.zs"_s) : run.path(u"elsewhere/foo.zs"_s);
    QVERIFY(QDir().mkpath(run.path(u"elsewhere"_s)));
    run.session.state.ExportPayload = "print(1);\r\n";
    run.exportTyped(name);
    QCOMPARE(fileBytes(file), Bytes("print(1);\r\n"));
    const QDateTime written = QFileInfo(file).lastModified();
    const QByteArray edited = change == u"same size" ? "print(7);\r\n" : "print(1);\r\n// 64 bytes of hand edits follow..................................\r\n";
    if (change == u"edit" || change == u"same size") {
        writeFixture(file, edited, written.addSecs(2));
    } else if (change == u"instance") {
        // A second instance of the program, a session of its own, writes the same file.
        Run second;
        second.session.state.ExportPayload = edited;
        second.host.expect(u"ExportWindow"_s, [&](FormInstance &window) {
            window.setText(u"编辑框4", file);
            window.click(u"添加一个配方2");
        });
        second.main.click(u"修改工作台配方1");
        QCOMPARE(fileBytes(file), edited);
    } else if (change == u"touch") {
        writeFixture(file, "print(1);\r\n", written.addSecs(2));
    }
    const int before = int(run.host.messages.size());
    run.session.state.ExportPayload = "print(2);\r\n";
    run.host.answerNextMessage(MessageAnswer::Cancel);
    run.exportTyped(name);
    if (!asks) {
        QCOMPARE(run.host.messages.size(), before + 1);
        QCOMPARE(run.host.messages.last().text, writtenMessage(file));
        QCOMPARE(fileBytes(file), Bytes("print(2);\r\n"));
        return;
    }
    QCOMPARE(run.host.messages.size(), before + 1);
    QCOMPARE(run.host.messages.last().text,
             u"%1 在本程序写入之后被改动过，覆盖吗？"_s.arg(inPack ? u"scripts/foo.zs"_s : QDir::toNativeSeparators(file)));
    QCOMPARE(run.host.messages.last().buttons, MessageButtons::OkCancel);
    QCOMPARE(fileBytes(file), edited);
    // OK replaces it, and what this run wrote then is what counts.
    run.exportTyped(name);
    QCOMPARE(fileBytes(file), Bytes("print(2);\r\n"));
    run.exportTyped(name);
    QCOMPARE(run.host.messages.last().text, writtenMessage(file));
    QCOMPARE(run.host.messages.size(), before + 4);
}

void tst_Pack::withoutAPackExportStaysAsItWas()
{
    PackRun run;
    run.makePack();
    writeFixture(run.path(u"foo.zs"_s), "old\r\n");
    run.session.state.ExportPayload = "print(1);\r\n";
    run.exportAs(u"foo"_s);
    QCOMPARE(fileBytes(run.path(u"foo.zs"_s)), Bytes("print(1);\r\n"));
    QCOMPARE(run.host.messages.size(), 1);
    QCOMPARE(run.host.messages.value(0).text, writtenMessage(run.path(u"foo.zs"_s)));
    QVERIFY(!QFile::exists(run.pack(u"scripts/foo.zs"_s)));
}

void tst_Pack::theTableFollowsThePack_data()
{
    QTest::addColumn<QString>("storedFrom"); // "", "log" or "world": where the stored table came from
    QTest::addColumn<int>("logAge");         // days before now; -1: no log
    QTest::addColumn<bool>("logHasIds");
    QTest::addColumn<QString>("counts"); // the table afterwards
    QTest::addColumn<QString>("source"); // its file, below the pack
    const QString fromLog = u"物品 2 个"_s;
    const QString fromWorld = u"物品 1 个"_s;
    QTest::newRow("no table yet: the log") << QString() << 1 << true << fromLog << u"crafttweaker.log"_s;
    QTest::newRow("a newer log replaces the world's") << u"world"_s << 1 << true << fromLog << u"crafttweaker.log"_s;
    QTest::newRow("an older log does not") << u"world"_s << 10 << true << fromWorld << u"saves/World 1/level.dat"_s;
    QTest::newRow("no log but a world") << QString() << -1 << true << fromWorld << u"saves/World 1/level.dat"_s;
    QTest::newRow("a log without IDs: the world")
        << QString() << 1 << false << fromWorld << u"saves/World 1/level.dat"_s;
    QTest::newRow("a later start without dump commands keeps the log's IDs")
        << u"log"_s << 0 << false << fromLog << u"crafttweaker.log"_s;
}

void tst_Pack::theTableFollowsThePack()
{
    QFETCH(QString, storedFrom);
    QFETCH(int, logAge);
    QFETCH(bool, logHasIds);
    QFETCH(QString, counts);
    QFETCH(QString, source);
    const QDateTime now = QDateTime::currentDateTime();
    // An earlier run chose the pack and imported from it; the world was saved five days ago.
    PackRun earlier;
    QVERIFY(earlier.choice.choose(earlier.pack()).isEmpty());
    writeFixture(earlier.pack(u"scripts/a.zs"_s), "");
    writeFixture(earlier.pack(u"saves/World 1/level.dat"_s), levelDat({u"minecraft:dirt"_s}, {}, {}), now.addDays(-5));
    if (storedFrom == u"log") {
        writeFixture(earlier.pack(u"crafttweaker.log"_s), logWithIds, now.addDays(-3));
        QVERIFY(earlier.gameIds.replace(*ids::importIdFile(earlier.pack(u"crafttweaker.log"_s)).table));
    } else if (storedFrom == u"world") {
        QVERIFY(earlier.gameIds.replace(*ids::importIdFile(earlier.pack(u"saves/World 1/level.dat"_s)).table));
    }
    if (logAge >= 0)
        writeFixture(earlier.pack(u"crafttweaker.log"_s),
                     logHasIds ? logWithIds : QByteArray("[INITIALIZATION][CLIENT][INFO] Loading scripts\n"),
                     now.addDays(-logAge));

    // This run: nothing is read at start; the first use of the table brings it up to the pack.
    ids::IdStore store(earlier.path(u"data"_s));
    earlier.session.gameIds = &store;
    followPackIdsOnFirstUse(earlier.session);
    QVERIFY(!store.isLoaded());
    QCOMPARE(store.table().countsText().chinese(), counts);
    QCOMPARE(store.table().sourceFile, QDir::toNativeSeparators(QFileInfo(earlier.pack(source)).absoluteFilePath()));
    QCOMPARE(earlier.host.messages.size(), 0);
    // And it is kept for the next run.
    ids::IdStore next(earlier.path(u"data"_s));
    QCOMPARE(next.table().countsText().chinese(), counts);
}

void tst_Pack::aMuchSmallerLogAsksFirst_data()
{
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<QString>("counts"); // the table afterwards
    QTest::newRow("OK takes the new log") << MessageAnswer::Ok << u"流体 2 个"_s;
    QTest::newRow("Cancel keeps the table") << MessageAnswer::Cancel << u"物品 40 个，方块 10 个"_s;
}

// A start that ran only one dump command rewrites the log with a sliver of the pack's IDs: following the pack asks
// first, as an import of such a file does.
void tst_Pack::aMuchSmallerLogAsksFirst()
{
    QFETCH(MessageAnswer, answer);
    QFETCH(QString, counts);
    const QDateTime now = QDateTime::currentDateTime();
    PackRun earlier;
    QVERIFY(earlier.choice.choose(earlier.pack()).isEmpty());
    writeFixture(earlier.pack(u"scripts/a.zs"_s), "");
    QByteArray full = "List of all registered Items:\n\"REGISTRY_NAME\",\"DISPLAY_NAME\"\n";
    for (int i = 0; i < 40; ++i)
        full += "\"<minecraft:item_" + QByteArray::number(i) + ">\",\"Item\"\n";
    full += "Blocks:\n";
    for (int i = 0; i < 10; ++i)
        full += "<block:minecraft:block_" + QByteArray::number(i) + ">, Block\n";
    writeFixture(earlier.pack(u"crafttweaker.log"_s), full, now.addDays(-3));
    QVERIFY(earlier.gameIds.replace(*ids::importIdFile(earlier.pack(u"crafttweaker.log"_s)).table));
    QCOMPARE(earlier.gameIds.table().countsText().chinese(), u"物品 40 个，方块 10 个"_s);
    // The next start ran only /ct liquids.
    writeFixture(earlier.pack(u"crafttweaker.log"_s), "Liquids:\n<liquid:water>, Water\n<liquid:lava>, Lava\n", now);

    ids::IdStore store(earlier.path(u"data"_s));
    earlier.session.gameIds = &store;
    followPackIdsOnFirstUse(earlier.session);
    earlier.host.answerNextMessage(answer);
    QCOMPARE(store.table().countsText().chinese(), counts);
    QCOMPARE(earlier.host.messages.size(), 1);
    QCOMPARE(earlier.host.messages[0].text, u"新的ID表只有 2 个ID，现在的表有 50 个，替换吗？"_s);
    QCOMPARE(earlier.host.messages[0].buttons, MessageButtons::OkCancel);
    QCOMPARE(ids::IdStore(earlier.path(u"data"_s)).table().countsText().chinese(), counts);
}

void tst_Pack::cancellingLeavesThingsAsTheyWere_data()
{
    QTest::addColumn<QString>("cancelled"); // the words of the work the user cancels
    QTest::newRow("reading the stored table") << u"正在读取游戏ID表"_s;
    QTest::newRow("reading the pack's log") << u"正在从整合包读取游戏ID"_s;
    QTest::newRow("listing the scripts") << u"正在读取整合包文件夹"_s;
}

// What the desktop waits for runs with a Cancel button: the table, the pack's log and the pack's listing are read so;
// cancelled, nothing is changed and the window says what it did not finish.
void tst_Pack::cancellingLeavesThingsAsTheyWere()
{
    QFETCH(QString, cancelled);
    PackRun earlier;
    earlier.makePack();
    QVERIFY(earlier.choice.choose(earlier.pack()).isEmpty());
    ids::IdTableBuilder before;
    before.add(ids::IdKind::Block, u"minecraft:bedrock"_s);
    QVERIFY(earlier.gameIds.replace(before.take()));
    // This run: the stored table is read, and follows the pack's newer log, when the pack window first asks.
    PackRun run;
    QVERIFY(run.choice.choose(earlier.pack()).isEmpty());
    ids::IdStore store(earlier.path(u"data"_s));
    run.session.gameIds = &store;
    followPackIdsOnFirstUse(run.session);
    run.host.cancelWait(cancelled);
    run.host.expect(u"PackWindow"_s, [&](FormInstance &window) {
        const QStringList lines = window.text(u"标签2").split(u"\r\n"_s);
        const bool listed = cancelled != u"正在读取整合包文件夹";
        QCOMPARE(lines.contains(u"（列出脚本时已停止：上面的数目不完整）"_s), !listed);
        if (listed)
            QCOMPARE(lines.value(0), u"脚本：scripts 文件夹里有 3 个 .zs 文件"_s);
    });
    run.main.click(u"修改工作台配方14");
    QVERIFY(run.host.waits.contains(cancelled + (cancelled.endsWith(u"表") ? u"……"_s : u"："_s + QDir::toNativeSeparators(earlier.pack()))));
    QCOMPARE(run.host.messages.size(), 0);
    // The table: none for this run when its reading was cancelled; as stored when the log's was; the log's else.
    const QString counts = cancelled == u"正在读取游戏ID表" ? QString()
                           : cancelled == u"正在从整合包读取游戏ID" ? u"方块 1 个"_s
                                                                     : u"物品 2 个"_s;
    QCOMPARE(store.table().countsText().chinese(), counts);
    QCOMPARE(ids::IdStore(earlier.path(u"data"_s)).table().countsText().chinese(),
             cancelled == u"正在读取整合包文件夹" ? u"物品 2 个"_s : u"方块 1 个"_s);
}

void tst_Pack::theCheckWindowListsEveryProblem()
{
    PackRun run;
    run.makePack();
    run.choose(run.pack());
    run.host.expect(u"PackWindow"_s, [&run](FormInstance &window) {
        run.host.expect(u"PackCheckWindow"_s, [&run](FormInstance &check) {
            QCOMPARE(check.progress(u"进度条1"), 100);
            // The files in the system's notation.
            const QString broken = QDir::toNativeSeparators(u"scripts/broken.zs"_s);
            const QList<QStringList> expected = {
                // The game's errors first, marked as the game's.
                {broken, u"2"_s, u"; expected"_s, QString(), u"游戏上次启动"_s, u"1"_s, u"print(1)"_s},
                {QDir::toNativeSeparators(u"scripts/sub/late.zs"_s), u"1"_s,
                 u"Error executing {[0:crafttweaker]: sub/late.zs}: null"_s, QString(), u"游戏上次启动"_s, u"1"_s,
                 u"furnace.remove(<minecraft:stone>);"_s},
                // An error that names no script has a row without a file.
                {QString(), QString(), u"Cannot remove recipes for a null item!"_s, QString(), u"游戏上次启动"_s,
                 u"1"_s, QString()},
                // Then this program's, one file at a time.
                {broken, u"3:6"_s, u"这里缺少“;”"_s, QString(), u"本程序检查"_s, u"2"_s, u"print(2);"_s},
                {broken, u"4:16"_s, u"游戏ID表里没有这个物品：<minecraft:iron_ingto>"_s, u"<minecraft:iron_ingot>"_s,
                 u"本程序检查"_s, u"2"_s, u"recipes.remove(<minecraft:iron_ingto>);"_s},
            };
            QCOMPARE(check.rows(u"列表1"), expected);
            QCOMPARE(
                check.text(u"标签1"),
                u"检查了 3 个文件，发现 2 处问题。游戏上次启动时报告了 3 处脚本错误（%1）。\r\n规则：CraftTweaker 1.12"_s
                    .arg(QFileInfo(run.pack(u"crafttweaker.log"_s)).lastModified().toString(u"yyyy-MM-dd HH:mm"_s)));
        });
        window.click(u"按钮3");
    });
    run.main.click(u"修改工作台配方14");
    QVERIFY(run.host.pending().isEmpty());
}

void tst_Pack::aCleanPackSaysSo_data()
{
    QTest::addColumn<QByteArray>("log"); // empty: the game never ran with CraftTweaker
    QTest::addColumn<int>("gameRows");
    QTest::addColumn<QString>("summary"); // %1: the log's date
    QTest::newRow("no log") << QByteArray() << 0 << u"检查了 2 个文件，没有发现问题，整合包是干净的。"_s;
    QTest::newRow("the game said nothing either")
        << QByteArray("[INITIALIZATION][CLIENT][INFO] Loading scripts\n") << 0
        << u"检查了 2 个文件，没有发现问题，整合包是干净的。游戏上次启动时没有报告脚本错误。"_s;
    QTest::newRow("the game did: the scripts may have been fixed since, or the game knows more")
        << QByteArray("[INITIALIZATION][CLIENT][ERROR] clean.zs:1 > Could not resolve <minecraft : stone>\n") << 1
        << u"检查了 2 个文件，本程序没有发现问题。游戏上次启动时报告了 1 处脚本错误（%1）。"_s;
}

void tst_Pack::aCleanPackSaysSo()
{
    QFETCH(QByteArray, log);
    QFETCH(int, gameRows);
    QFETCH(QString, summary);
    PackRun run;
    writeFixture(run.pack(u"scripts/clean.zs"_s), "recipes.remove(<minecraft:stone>);\r\n");
    writeFixture(run.pack(u"config/brandon3055/CustomFusionRecipes.json"_s), "[]");
    if (!log.isEmpty())
        writeFixture(run.pack(u"crafttweaker.log"_s), log);
    const QString date =
        QFileInfo(run.pack(u"crafttweaker.log"_s)).lastModified().toLocalTime().toString(u"yyyy-MM-dd HH:mm"_s);
    run.choose(run.pack());
    run.host.expect(u"PackWindow"_s, [&](FormInstance &window) {
        QCOMPARE(window.text(u"标签2").split(u"\r\n"_s).value(3),
                 u"龙之研究配方："_s + QDir::toNativeSeparators(u"config/brandon3055/CustomFusionRecipes.json"_s));
        run.host.expect(u"PackCheckWindow"_s, [&](FormInstance &check) {
            QCOMPARE(check.rows(u"列表1").size(), gameRows);
            QCOMPARE(check.text(u"标签1"),
                     (summary.contains(u"%1") ? summary.arg(date) : summary) + u"\r\n规则：CraftTweaker 1.12"_s);
        });
        window.click(u"按钮3");
    });
    run.main.click(u"修改工作台配方14");
    QVERIFY(run.host.pending().isEmpty());
}

void tst_Pack::aPackFolderThatIsGoneIsSaidSo_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("reason");
    QTest::newRow("renamed") << u"renamed"_s << u"文件或文件夹不存在"_s;
    QTest::newRow("deleted, or unmounted") << u"deleted"_s << u"文件或文件夹不存在"_s;
    QTest::newRow("a file in its place") << u"file"_s << u"这是一个文件，不是文件夹"_s;
    QTest::newRow("no longer a pack") << u"emptied"_s
                                      << u"里面既没有 scripts 文件夹，也没有 crafttweaker.log，已不再是整合包文件夹"_s;
    QTest::newRow("the settings name a file") << u"settings"_s << u"这是一个文件，不是文件夹"_s;
}

// The pack folder chosen earlier is not there any more: the export, the check and the pack window say so at once,
// and nothing is made in its place.
void tst_Pack::aPackFolderThatIsGoneIsSaidSo()
{
    QFETCH(QString, what);
    QFETCH(QString, reason);
    PackRun run;
    run.makePack();
    run.choose(run.pack());
    QDir pack(run.pack());
    if (what == u"renamed") {
        QVERIFY(QDir().rename(run.pack(), run.path(u"pack-old"_s)));
    } else if (what == u"deleted") {
        QVERIFY(pack.removeRecursively());
    } else if (what == u"file") {
        QVERIFY(pack.removeRecursively());
        writeFixture(run.pack(), "a file now");
    } else if (what == u"emptied") {
        QVERIFY(QDir(run.pack(u"scripts"_s)).removeRecursively());
        QVERIFY(QFile::remove(run.pack(u"crafttweaker.log"_s)));
    } else {
        writeFixture(run.path(u"notes.txt"_s), "not a pack");
        QVERIFY(run.choice.choose(run.path(u"notes.txt"_s)).isEmpty());
    }
    const QString folder = run.choice.folder();
    const QString said = u"整合包文件夹已不能使用：%1\n原因：%2\n请在“整合包”窗口里重新选择整合包文件夹。"_s.arg(
        QDir::toNativeSeparators(folder), reason);
    const auto listed = [](const QString &path) {
        QStringList entries;
        QDirIterator it(path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            entries.append(it.next());
        entries.sort();
        return entries;
    };
    const QStringList before = listed(run.path({}));

    run.session.state.ExportPayload = "print(1);\r\n";
    run.exportTyped(u"tweaks"_s);
    QCOMPARE(run.host.messages.size(), 1);
    QCOMPARE(run.host.messages[0].text, said);
    QCOMPARE(run.host.messages[0].title, u"错误"_s);
    QCOMPARE(listed(run.path({})), before);

    run.host.expect(u"PackWindow"_s, [&](FormInstance &window) {
        QCOMPARE(window.text(u"标签1"), u"整合包文件夹："_s + QDir::toNativeSeparators(folder));
        QCOMPARE(window.text(u"标签2"), QString(said).replace(u"\n"_s, u"\r\n"_s));
        window.click(u"按钮3");
    });
    run.main.click(u"修改工作台配方14");
    QCOMPARE(run.host.messages.size(), 2);
    QCOMPARE(run.host.messages[1].text, said);
    QVERIFY(!run.host.opened.contains(u"PackCheckWindow"_s));
    QCOMPARE(listed(run.path({})), before);
    QVERIFY(run.host.pending().isEmpty());
}

void tst_Pack::whatCannotBeReadIsARow_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("file");   // its row's file
    QTest::addColumn<QString>("reason"); // its row's problem
    QTest::addColumn<QString>("layout"); // what the pack window says of the scripts
    const QString one = u"脚本：scripts 文件夹里有 1 个 .zs 文件，另有 1 处无法读取"_s;
    QTest::newRow("a name that is no UTF-8") << u"name"_s << u"scripts/bad\uFFFD.zs"_s
                                             << u"无法读取：文件名不是有效的 UTF-8，无法打开"_s << one;
    QTest::newRow("a named pipe") << u"fifo"_s << u"scripts/pipe.zs"_s << u"无法读取：这不是一个普通文件"_s << one;
    QTest::newRow("a device") << u"device"_s << u"scripts/zero.zs"_s << u"无法读取：这不是一个普通文件"_s << one;
    QTest::newRow("a script the user may not read")
        << u"unreadable"_s << u"scripts/locked.zs"_s << u"无法读取：没有权限"_s << u"脚本：scripts 文件夹里有 2 个 .zs 文件"_s;
    QTest::newRow("scripts, a link to itself")
        << u"loop"_s << u"scripts"_s << u"无法读取：符号链接的层数过多（可能是一个循环的链接）"_s
        << u"脚本：无法读取 scripts 文件夹：符号链接的层数过多（可能是一个循环的链接）"_s;
    QTest::newRow("scripts, a file") << u"file"_s << u"scripts"_s << u"无法读取：这是一个文件，不是文件夹"_s
                                     << u"脚本：无法读取 scripts 文件夹：这是一个文件，不是文件夹"_s;
}

// Nothing the check could not read is called clean: each such file is a row, and the summary counts it.
void tst_Pack::whatCannotBeReadIsARow()
{
    QFETCH(QString, what);
    QFETCH(QString, file);
    QFETCH(QString, reason);
    QFETCH(QString, layout);
#ifndef Q_OS_UNIX
    QSKIP("needs POSIX file names, pipes and links");
#else
    PackRun run;
    writeFixture(run.pack(u"crafttweaker.log"_s), "[INITIALIZATION][CLIENT][INFO] Loading scripts\n");
    const bool scriptsReplaced = what == u"loop" || what == u"file";
    if (!scriptsReplaced)
        writeFixture(run.pack(u"scripts/clean.zs"_s), "print(1);\r\n");
    run.choose(run.pack());
    // Others may reach the pack: a permission fault runs as an ordinary user.
    for (const QString &folder : {run.path({}), run.pack(), run.pack(u"scripts"_s)})
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                          | QFile::ExeOther);
    std::optional<ArrangedOutsideFile> arranged;
    if (what == u"name") {
        QVERIFY(makeUndecodableScript(run.pack(u"scripts"_s)));
    } else if (what == u"loop") {
        QVERIFY(QFile::link(run.pack(u"scripts"_s), run.pack(u"scripts"_s)));
    } else if (what == u"file") {
        writeFixture(run.pack(u"scripts"_s), "not a folder");
    } else {
        const OutsideKind kind = what == u"fifo"     ? OutsideKind::Fifo
                                 : what == u"device" ? OutsideKind::CharDevice
                                                     : OutsideKind::Unreadable;
        arranged.emplace(kind, run.pack(file));
        if (!arranged->unavailable.isEmpty())
            QSKIP(qPrintable(arranged->unavailable));
    }
    run.host.expect(u"PackWindow"_s, [&](FormInstance &window) {
        QCOMPARE(window.text(u"标签2").section(u"\r\n"_s, 0, 0), layout);
        run.host.expect(u"PackCheckWindow"_s, [&](FormInstance &check) {
            QCOMPARE(check.rows(u"列表1"),
                     (QList<QStringList>{{file, QString(), reason, QString(), u"本程序检查"_s, u"1"_s, QString()}}));
            const int files = scriptsReplaced ? 1 : 2;
            QCOMPARE(check.text(u"标签1"), u"检查了 %1 个文件，有 1 个无法读取，其余没有发现问题。游戏上次启动时没有报告脚本错误。"
                                           "\r\n规则：CraftTweaker 1.12"_s.arg(files));
        });
        window.click(u"按钮3");
    });
    run.main.click(u"修改工作台配方14");
    QVERIFY(run.host.pending().isEmpty());
#endif
}

// A pack with ZenUtils: its scripts are read by its rules, and the window says so; a script saved in GBK is loaded
// with its comment garbled, which is a warning, not a problem.
void tst_Pack::warningsAndZenUtils()
{
    PackRun run;
    writeFixture(run.pack(u"scripts/fuels.zs"_s),
                 "// \xCC\xFA\xB6\xA7\r\nstatic fuels as int[string]$orderly = {};\r\n");
    writeFixture(run.pack(u"mods/zenutils-1.12.2-1.20.7.jar"_s), "PK");
    run.check([](FormInstance &check) {
        const QList<QStringList> expected = {
            {QDir::toNativeSeparators(u"scripts/fuels.zs"_s), u"1:4"_s,
             u"警告：这里的字节不是UTF-8编码：游戏照样加载这个文件，只是这段文字会显示成乱码"_s, QString(),
             u"本程序检查"_s, u"1"_s, u"// \uFFFD\uFFFD\uFFFD\uFFFD"_s},
        };
        QCOMPARE(check.rows(u"列表1"), expected);
        QCOMPARE(
            check.text(u"标签1"),
            u"检查了 1 个文件，没有发现问题，整合包是干净的。另有 1 处警告：游戏照样加载，只是文字会显示成乱码。\r\n"
            "规则：CraftTweaker 1.12 加 ZenUtils（%1）"_s.arg(
                QDir::toNativeSeparators(u"mods/zenutils-1.12.2-1.20.7.jar"_s)));
    });
}

// A log of CraftTweaker for Minecraft 1.14 or later holds errors this program does not read: it says so rather
// than call the pack clean.
void tst_Pack::aNewerCraftTweakersLog()
{
    PackRun run;
    writeFixture(run.pack(u"scripts/clean.zs"_s), "recipes.remove(<minecraft:stone>);\r\n");
    writeFixture(run.pack(u"crafttweaker.log"_s),
                 "[21:35:27.128][INFO]: Started loading scripts for loader 'crafttweaker'\n"
                 "[21:35:27.241][ERROR]: Scripts are invalid!\n");
    run.check([](FormInstance &check) {
        QCOMPARE(check.rows(u"列表1"), QList<QStringList>());
        QCOMPARE(check.text(u"标签1"),
                 u"检查了 1 个文件，本程序没有发现问题。这个 crafttweaker.log 来自 Minecraft 1.14 以后的 "
                 "CraftTweaker，本程序只读得懂 1.12 的日志，没有列出其中的错误。\r\n规则：CraftTweaker 1.12"_s);
    });
}

// From the pack window to its scripts' statements: listed, searched, one opened in its form and written over in
// place, the list then showing what the file holds.
void tst_Pack::theStatementsOfThePack()
{
    PackRun run;
    // Without a pack, the button asks for one.
    run.host.expect(u"PackWindow"_s, [](FormInstance &window) { window.click(u"按钮5"); });
    run.main.click(u"修改工作台配方14");
    QCOMPARE(run.host.messages.size(), 1);
    QCOMPARE(run.host.messages[0].message, Message(Msg::ChoosePackFirst));
    run.host.messages.clear();

    run.makePack();
    writeFixture(run.pack(u"scripts/sub/jei.zs"_s), "import mods.jei.JEI.removeAndHide as rh;\n\nfor i in [1] {\n"
                                                    "    rh(<minecraft:stone>);\n}\nrh(<minecraft:dirt>); // 泥土\n");
    run.choose(run.pack());
    run.host.expect(u"PackWindow"_s, [&run](FormInstance &window) {
        run.host.expect(u"StatementsWindow"_s, [&run](FormInstance &statements) {
            QCOMPARE(statements.progress(u"进度条1"), 100);
            QCOMPARE(statements.text(u"标签1"), u"4 个脚本里有 6 条语句调用方法目录里的方法。"_s);
            // In the files' order, each file's in its lines'.
            const QList<QStringList> expected = {
                {QDir::toNativeSeparators(u"scripts/broken.zs"_s), u"1"_s, u"CraftTweaker"_s,
                 u"工作台 · 按产物移除合成"_s, QString(), u"recipes.remove(<minecraft:stone>);"_s},
                {QDir::toNativeSeparators(u"scripts/broken.zs"_s), u"4"_s, u"CraftTweaker"_s,
                 u"工作台 · 按产物移除合成"_s, QString(), u"recipes.remove(<minecraft:iron_ingto>);"_s},
                {QDir::toNativeSeparators(u"scripts/clean.zs"_s), u"1"_s, u"CraftTweaker"_s,
                 u"工作台 · 按产物移除合成"_s, QString(), u"recipes.remove(<minecraft:stone>);"_s},
                {QDir::toNativeSeparators(u"scripts/sub/jei.zs"_s), u"4"_s, u"JEI物品管理器"_s,
                 u"JEI · 移除配方并隐藏"_s, u"循环里"_s, u"rh(<minecraft:stone>);"_s},
                {QDir::toNativeSeparators(u"scripts/sub/jei.zs"_s), u"6"_s, u"JEI物品管理器"_s,
                 u"JEI · 移除配方并隐藏"_s, QString(), u"rh(<minecraft:dirt>);"_s},
                {QDir::toNativeSeparators(u"scripts/sub/late.zs"_s), u"1"_s, u"CraftTweaker"_s,
                 u"熔炉 · 移除熔炼配方"_s, QString(), u"furnace.remove(<minecraft:stone>);"_s},
            };
            QCOMPARE(statements.rows(u"列表1"), expected);
            // A search on an item, any case, counted per mod.
            statements.setText(u"搜索框", u"<MINECRAFT:stone>"_s);
            statements.edited(u"搜索框");
            QCOMPARE(statements.rows(u"列表1").size(), 4);
            QCOMPARE(statements.text(u"标签3"), u"显示 4 条：CraftTweaker 3 · JEI物品管理器 1"_s);
            statements.setText(u"搜索框", u"泥土 dirt"_s);
            statements.edited(u"搜索框");
            QCOMPARE(statements.rows(u"列表1").size(), 0);
            statements.setText(u"搜索框", u"dirt"_s);
            statements.edited(u"搜索框");
            QCOMPARE(statements.rows(u"列表1").size(), 1);
            // Opened, changed and written over: the file has the new statement, the list shows it.
            run.host.expect(u"MethodForm"_s, [&run](FormInstance &form) {
                QCOMPARE(form.text(u"output"), u"minecraft:dirt"_s);
                form.setText(u"output"_s, u"minecraft:gravel"_s);
                form.click(u"替换原语句");
                QCOMPARE(form.text(u"状态"), u"已把 %1 第 6 行的语句换成表单写出的语句。"_s.arg(
                                                 QDir::toNativeSeparators(u"scripts/sub/jei.zs"_s)));
            });
            statements.setCurrentRow(u"列表1", 0);
            statements.activated(u"列表1");
            QCOMPARE(
                fileBytes(run.pack(u"scripts/sub/jei.zs"_s)),
                QByteArray("import mods.jei.JEI.removeAndHide as rh;\n\nfor i in [1] {\n    rh(<minecraft:stone>);\n"
                           "}\nrh(<minecraft:gravel>); // 泥土\n"));
            QCOMPARE(statements.rows(u"列表1").size(), 0);
            statements.setText(u"搜索框", u"gravel"_s);
            statements.edited(u"搜索框");
            QCOMPARE(statements.rows(u"列表1"),
                     (QList<QStringList>{{QDir::toNativeSeparators(u"scripts/sub/jei.zs"_s), u"6"_s, u"JEI物品管理器"_s,
                                          u"JEI · 移除配方并隐藏"_s, QString(), u"rh(<minecraft:gravel>);"_s}}));
            // The file's rows where they stood.
            statements.setText(u"搜索框", QString());
            statements.edited(u"搜索框");
            QList<QStringList> after = expected;
            after[4][5] = u"rh(<minecraft:gravel>);"_s;
            QCOMPARE(statements.rows(u"列表1"), after);
            // Nothing chosen: the button says so.
            statements.setCurrentRow(u"列表1", -1);
            statements.click(u"打开");
        });
        window.click(u"按钮5");
    });
    run.main.click(u"修改工作台配方14");
    QVERIFY(run.host.pending().isEmpty());
    QCOMPARE(run.host.messages.size(), 1);
    QCOMPARE(run.host.messages[0].message, Message(Msg::ChooseStatementFirst));
}

QTEST_GUILESS_MAIN(tst_Pack)
#include "tst_pack.moc"
