// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/export_window.h"
#include "scripted_host.h"
#include "write_faults.h"

#include <QDir>
#include <QDirIterator>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace qm;
using namespace qm::test;

class tst_Export : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void composePath_data();
    void composePath();
    void writesPayloadAndReports_data();
    void writesPayloadAndReports();
    void emptyNameDoesNothing();
    void secondWriteKeepsTheName();
    void chooserIsASaveChooserOfTheFormats_data();
    void chooserIsASaveChooserOfTheFormats();
    void chosenFileIsWrittenExactly_data();
    void chosenFileIsWrittenExactly();
    void chosenFileGivesTheFolder();
    void cancelledChooserKeepsNothing();
    void failedWriteIsReported();
    void faultKeepsOldFileAndPayload_data();
    void faultKeepsOldFileAndPayload();
    void payloadSurvivesTheWindow();
    void checksWhatItWrote_data();
    void checksWhatItWrote();
};

void tst_Export::composePath_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("path");
    const QString sep = QDir::separator();
    const QString scripts = QDir::toNativeSeparators(QDir::rootPath() + u"pack/scripts"_s);
    const QString chosen = scripts + sep + u"a.zs"_s;
    QTest::newRow("relative, no chooser") << QString() << u"recipes"_s << u".zs"_s << u"recipes.zs"_s;
    QTest::newRow("json") << QString() << u"CustomFusionRecipes"_s << u".json"_s << u"CustomFusionRecipes.json"_s;
    QTest::newRow("extension already there") << QString() << u"r.zs"_s << u".zs"_s << u"r.zs"_s;
    QTest::newRow("other extension kept") << QString() << u"r.zs"_s << u".json"_s << u"r.zs.json"_s;
    QTest::newRow("absolute, no chooser")
        << QString() << scripts + sep + u"tweaks"_s << u".zs"_s << scripts + sep + u"tweaks.zs"_s;
    QTest::newRow("chooser gives the folder") << chosen << u"b"_s << u".zs"_s << scripts + sep + u"b.zs"_s;
    QTest::newRow("chooser and json") << chosen << u"b"_s << u".json"_s << scripts + sep + u"b.json"_s;
    QTest::newRow("chooser, relative subfolder")
        << chosen << u"sub/b.zs"_s << u".zs"_s << scripts + sep + u"sub/b.zs"_s;
    QTest::newRow("absolute name ignores chooser")
        << chosen << scripts + sep + u"c"_s << u".zs"_s << scripts + sep + u"c.zs"_s;
    QTest::newRow("the extension in other letters") << QString() << u"R.ZS"_s << u".zs"_s << u"R.ZS"_s;
}

void tst_Export::composePath()
{
    QFETCH(QString, chosen);
    QFETCH(QString, name);
    QFETCH(QString, extension);
    QFETCH(QString, path);
    QCOMPARE(composeExportPath(chosen, name, extension), path);
}

void tst_Export::writesPayloadAndReports_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("report");
    // The payload's last line is no script, and no fusion document either: the check says so after the write.
    const QString script = u"检查发现 1 处问题，游戏加载这个脚本时会出错：\n第 2 行第 1 列：这里不能出现字符“写”"_s;
    const QString fusion =
        u"检查发现 1 处问题，龙之研究读取这个文件时会出错：\n第 1 行第 1 列：文件不是一个数组（应以“[”开头）"_s;
    QTest::newRow("nothing picked") << QString() << u"x.zs"_s << script;
    QTest::newRow(".zs") << u".zs"_s << u"x.zs"_s << script;
    QTest::newRow(".json") << u".json"_s << u"x.json"_s << fusion;
    QTest::newRow("json then zs again") << u".json|.zs"_s << u"x.zs"_s << script;
}

void tst_Export::writesPayloadAndReports()
{
    QFETCH(QString, format);
    QFETCH(QString, file);
    QFETCH(QString, report);
    Run run;
    run.session.state.ExportPayload = textToBytes(u"furnace.setFuel(<minecraft:stick>,100);\r\n写入"_s);
    QString shownPath;
    int progress = -1;
    QDir::setCurrent(run.folder.path());
    run.host.expect(u"ExportWindow"_s, [&](FormInstance &window) {
        QCOMPARE(window.text(u"组合框1"), QString()); // the design-time ".zs" is never shown
        for (const QString &pick : format.split(u'|', Qt::SkipEmptyParts))
            window.setText(u"组合框1", pick);
        window.setText(u"编辑框4", u"x"_s);
        window.click(u"添加一个配方2");
        shownPath = window.text(u"编辑框4");
        progress = window.progress(u"进度条1");
    });
    run.main.click(u"修改工作台配方1");
    QCOMPARE(shownPath, file);
    QCOMPARE(progress, 100);
    QCOMPARE(fileBytes(run.path(file)), run.session.state.ExportPayload);
    QCOMPARE(run.host.messages.size(), 2);
    // The full path: a relative name says where it went.
    QCOMPARE(run.host.messages[0].text, writtenMessage(run.path(file)));
    QCOMPARE(run.host.messages[0].title, u"信息："_s);
    QCOMPARE(run.host.messages[0].buttons, MessageButtons::Ok);
    QCOMPARE(run.host.messages[1].text, report);
    QCOMPARE(run.host.messages[1].title, u"检查"_s);
    QVERIFY(run.host.unexpected.isEmpty());
}

void tst_Export::emptyNameDoesNothing()
{
    Run run;
    run.host.chooseNextFile(std::nullopt);
    run.host.expect(u"ExportWindow"_s, [&](FormInstance &window) {
        window.click(u"添加一个配方1");
        window.click(u"添加一个配方2");
        QCOMPARE(window.text(u"编辑框4"), QString());
        QCOMPARE(window.progress(u"进度条1"), 0);
    });
    run.main.click(u"修改工作台配方1");
    QVERIFY(run.host.messages.isEmpty());
    QVERIFY(QDir(run.folder.path()).isEmpty(QDir::Files));
}

void tst_Export::secondWriteKeepsTheName()
{
    Run run;
    run.session.state.ExportPayload = "a";
    QDir::setCurrent(run.folder.path());
    run.host.expect(u"ExportWindow"_s, [&](FormInstance &window) {
        window.setText(u"编辑框4", u"r"_s);
        window.click(u"添加一个配方2");
        window.click(u"添加一个配方2");
        QCOMPARE(window.text(u"编辑框4"), u"r.zs"_s);
    });
    run.main.click(u"修改工作台配方1");
    QCOMPARE(QDir(run.folder.path()).entryList(QDir::Files), QStringList{u"r.zs"_s});
    // Each write is followed by the check's report on the one-letter script.
    QCOMPARE(run.host.messages.size(), 4);
}

void tst_Export::chooserIsASaveChooserOfTheFormats_data()
{
    QTest::addColumn<QString>("format");  // picked before the chooser opens; empty: none
    QTest::addColumn<QString>("name");    // typed before
    QTest::addColumn<int>("filter");      // the chooser's filter in use at first
    QTest::addColumn<QString>("offered"); // in its name box
    QTest::newRow("nothing typed") << QString() << QString() << 0 << QString();
    QTest::newRow("a typed name with the format's extension") << QString() << u"crafting"_s << 0 << u"crafting.zs"_s;
    QTest::newRow(".json picked") << u".json"_s << u"CustomFusionRecipes"_s << 1 << u"CustomFusionRecipes.json"_s;
    QTest::newRow("a path typed") << u".zs"_s << u"sub/r.zs"_s << 0 << u"sub/r.zs"_s;
    QTest::newRow("a name written before, another format picked")
        << u".json"_s << u"C:\\exports\\crafting.zs"_s << 1 << u"C:\\exports\\crafting.json"_s;
}

void tst_Export::chooserIsASaveChooserOfTheFormats()
{
    QFETCH(QString, format);
    QFETCH(QString, name);
    QFETCH(int, filter);
    QFETCH(QString, offered);
    Run run;
    run.host.chooseNextFile(std::nullopt);
    run.host.expect(u"ExportWindow"_s, [&](FormInstance &window) {
        if (!format.isEmpty())
            window.setText(u"组合框1", format);
        window.setText(u"编辑框4", name);
        window.click(u"添加一个配方1");
        // Cancelled: the boxes stay as they were.
        QCOMPARE(window.text(u"编辑框4"), name);
    });
    run.main.click(u"修改工作台配方1");
    QCOMPARE(run.host.choosers.size(), 1);
    const ChooserOpening &opened = run.host.choosers[0];
    QVERIFY(opened.spec.saveChooser);
    QCOMPARE(opened.spec.title, u"导出到文件"_s);
    QList<std::pair<QString, QString>> filters;
    for (const FileFilter &entry : chooserFilters(opened.spec.filter))
        filters.append({entry.description, entry.pattern});
    QCOMPARE(filters, (QList<std::pair<QString, QString>>{{u"CraftTweaker 脚本"_s, u"*.zs"_s},
                                                          {u"龙之研究配方"_s, u"*.json"_s}}));
    QCOMPARE(opened.spec.initialFilter, filter);
    QCOMPARE(opened.spec.defaultExtension, u"zs"_s);
    QVERIFY(opened.spec.overwritePrompt);
    // No pack chosen: the folder a relative name is written from.
    QCOMPARE(opened.spec.initialDirectory, QString());
    QCOMPARE(opened.currentName, offered);
}

void tst_Export::chosenFileIsWrittenExactly_data()
{
    QTest::addColumn<QString>("format"); // picked before the chooser opens
    QTest::addColumn<QString>("chosen"); // below the run's folder
    QTest::addColumn<QString>("name");   // in the name box afterwards, below the run's folder
    QTest::addColumn<QString>("formatAfter");
    QTest::addColumn<QString>("written");
    QTest::newRow("a script") << u".zs"_s << u"out/a.zs"_s << u"out/a"_s << u".zs"_s << u"out/a.zs"_s;
    QTest::newRow("a fusion document while .zs was picked")
        << u".zs"_s << u"out/CustomFusionRecipes.json"_s << u"out/CustomFusionRecipes"_s << u".json"_s
        << u"out/CustomFusionRecipes.json"_s;
    QTest::newRow("a script while .json was picked")
        << u".json"_s << u"out/b.zs"_s << u"out/b"_s << u".zs"_s << u"out/b.zs"_s;
    QTest::newRow("dots in the name") << u".zs"_s << u"out/v1.2.zs"_s << u"out/v1.2"_s << u".zs"_s << u"out/v1.2.zs"_s;
    QTest::newRow("a Chinese name") << u".zs"_s << u"脚本/合成.zs"_s << u"脚本/合成"_s << u".zs"_s << u"脚本/合成.zs"_s;
    QTest::newRow("the extension in other letters")
        << u".json"_s << u"out/C.ZS"_s << u"out/C.ZS"_s << u".zs"_s << u"out/C.ZS"_s;
    // The window writes its two formats only.
    QTest::newRow("another extension") << u".zs"_s << u"out/notes.txt"_s << u"out/notes.txt"_s << u".zs"_s
                                       << u"out/notes.txt.zs"_s;
}

void tst_Export::chosenFileIsWrittenExactly()
{
    QFETCH(QString, format);
    QFETCH(QString, chosen);
    QFETCH(QString, name);
    QFETCH(QString, formatAfter);
    QFETCH(QString, written);
    Run run;
    QDir(run.folder.path()).mkpath(chosen.section(u'/', 0, -2));
    const auto native = [&run](const QString &path) { return QDir::toNativeSeparators(run.path(path)); };
    run.host.chooseNextFile(native(chosen));
    run.session.state.ExportPayload = "recipes.remove(<minecraft:stone>,false);\r\n";
    run.host.expect(u"ExportWindow"_s, [&](FormInstance &window) {
        window.setText(u"组合框1", format);
        window.click(u"添加一个配方1");
        QCOMPARE(window.text(u"编辑框4"), native(name));
        QCOMPARE(window.text(u"组合框1"), formatAfter);
        window.click(u"添加一个配方2");
        QCOMPARE(window.text(u"编辑框4"), native(written));
    });
    run.main.click(u"修改工作台配方1");
    QCOMPARE(fileBytes(run.path(written)), run.session.state.ExportPayload);
    QStringList files;
    for (QDirIterator it(run.folder.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files.append(QDir(run.folder.path()).relativeFilePath(it.next()));
    QCOMPARE(files, QStringList{written});
    QCOMPARE(run.host.messages.value(0).text, writtenMessage(run.path(written)));
}

void tst_Export::chosenFileGivesTheFolder()
{
    Run run;
    QDir(run.folder.path()).mkdir(u"scripts"_s);
    const QString chosen = QDir::toNativeSeparators(run.path(u"scripts/a.zs"_s));
    run.host.chooseNextFile(chosen);
    run.session.state.ExportPayload = "payload";
    run.host.expect(u"ExportWindow"_s, [&](FormInstance &window) {
        window.click(u"添加一个配方1");
        QCOMPARE(window.text(u"通用对话框1"), chosen);
        // A relative name typed afterwards is taken from the chosen file's folder.
        window.setText(u"编辑框4", u"b"_s);
        window.click(u"添加一个配方2");
        QCOMPARE(window.text(u"编辑框4"), QDir::toNativeSeparators(run.path(u"scripts/b.zs"_s)));
    });
    run.main.click(u"修改工作台配方1");
    QCOMPARE(fileBytes(run.path(u"scripts/b.zs"_s)), Bytes("payload"));

    // The next opening has forgotten the chosen file.
    QDir::setCurrent(run.folder.path());
    run.host.expect(u"ExportWindow"_s, [&](FormInstance &window) {
        QCOMPARE(window.text(u"通用对话框1"), QString());
        window.setText(u"编辑框4", u"c"_s);
        window.click(u"添加一个配方2");
    });
    run.main.click(u"修改工作台配方1");
    QCOMPARE(fileBytes(run.path(u"c.zs"_s)), Bytes("payload"));
}

void tst_Export::cancelledChooserKeepsNothing()
{
    Run run;
    run.host.chooseNextFile(run.path(u"first.zs"_s));
    run.host.chooseNextFile(std::nullopt);
    run.host.expect(u"ExportWindow"_s, [&](FormInstance &window) {
        window.click(u"添加一个配方1");
        window.click(u"添加一个配方1");
        QCOMPARE(window.text(u"通用对话框1"), run.path(u"first.zs"_s));
    });
    run.main.click(u"修改工作台配方1");
}

void tst_Export::failedWriteIsReported()
{
    // A relative name is written from the current folder: the message says where that was.
    Run run;
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(run.folder.path()));
    run.session.state.ExportPayload = "x";
    run.host.expect(u"ExportWindow"_s, [&](FormInstance &window) {
        window.setText(u"编辑框4", u"nosuchdir/sub/x"_s);
        window.click(u"添加一个配方2");
        QCOMPARE(window.progress(u"进度条1"), 0);
    });
    run.main.click(u"修改工作台配方1");
    QDir::setCurrent(before);
    QCOMPARE(run.host.messages.size(), 1);
    QCOMPARE(run.host.messages[0].text,
             u"写入失败，文件没有保存：\n"_s
                 + QDir::toNativeSeparators(QDir(run.folder.path()).absoluteFilePath(u"nosuchdir/sub/x.zs"_s))
                 + u"\n原因：文件或文件夹不存在"_s);
    QVERIFY(!QFile::exists(run.path(u"nosuchdir"_s)));
}

void tst_Export::faultKeepsOldFileAndPayload_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("lines"); // of the payload: a small one is buffered before it reaches the disk
    QTest::addColumn<QString>("reason");
    for (const WriteFaultCase &fault : writeFaults()) {
        QTest::addRow("%s, 2 lines", fault.name) << int(fault.fault) << 1 << QString::fromUtf8(fault.reason);
        QTest::addRow("%s, 2000 lines", fault.name) << int(fault.fault) << 1000 << QString::fromUtf8(fault.reason);
    }
}

void tst_Export::faultKeepsOldFileAndPayload()
{
    QFETCH(int, fault);
    QFETCH(int, lines);
    QFETCH(QString, reason);
    Run run;
    const QString target = run.path(u"a.zs"_s);
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("recipes.remove(<minecraft:stick>);\r\n");
    old.close();
    const Bytes payload = textToBytes(u"recipes.remove(<minecraft:stone>);\r\n写入\r\n"_s.repeated(lines));
    run.session.state.ExportPayload = payload;
    run.host.chooseNextFile(target);
    std::optional<ArrangedFault> arranged;
    int progress = -1;
    run.host.expect(u"ExportWindow"_s, [&](FormInstance &window) {
        window.click(u"添加一个配方1");
        window.setText(u"编辑框4", u"a"_s);
        // The file was chosen; now the fault, then the write.
        arranged.emplace(WriteFault(fault), target);
        if (arranged->unavailable.isEmpty()) {
            window.click(u"添加一个配方2");
            progress = window.progress(u"进度条1");
        }
    });
    run.main.click(u"修改工作台配方1");
    if (!arranged->unavailable.isEmpty())
        QSKIP(qPrintable(arranged->unavailable));
    QCOMPARE(arranged->damage(), QString());
    QCOMPARE(run.session.state.ExportPayload, payload);
    QCOMPARE(progress, 0);
    QCOMPARE(run.host.messages.size(), 1);
    const ShownMessage &message = run.host.messages[0];
    QCOMPARE(message.text, u"写入失败，文件没有保存：\n"_s + QDir::toNativeSeparators(target) + u"\n原因："_s + reason);
    QCOMPARE(message.title, u"错误"_s);
}

void tst_Export::payloadSurvivesTheWindow()
{
    Run run;
    run.session.state.ExportPayload = "kept";
    run.host.expect(u"ExportWindow"_s, [](FormInstance &) {});
    run.main.click(u"修改工作台配方1");
    run.exportAs(u"again"_s);
    QCOMPARE(fileBytes(run.path(u"again.zs"_s)), Bytes("kept"));
    QCOMPARE(run.session.state.ExportPayload, Bytes("kept"));
}

void tst_Export::checksWhatItWrote_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("payload");
    QTest::addColumn<QString>("report"); // empty: no second message
    QTest::newRow("clean script") << QString() << u"recipes.remove(<minecraft:stone>,false);\r\n"_s << QString();
    QTest::newRow("clean fusion document")
        << u".json"_s
        << u"[\r\n    {\r\n        \"mode\": \"REMOVE\",\r\n        \"result\":\"minecraft:diamond\",\r\n"
           "        \"catalyst\":\"minecraft:nether_star\",\r\n        \"ingredients\": [\r\n        ]\r\n    }\r\n]"_s
        << QString();
    QTest::newRow("boxes left empty or as they started")
        << u".zs"_s
        << u"import crafttweaker.oredict.IOreDictEntry\r\n"
           "import crafttweaker.data.IData;\r\n"
           "recipes.addShaped('CTa1',<minecraft:stick>*,[[null,null,null],[null,null,null],[null,null,null]]);\r\n"
           "furnace.addRecipe(<minecraft:iron_ingot>,<minecraft:iron_ore>,);\r\n"
           "recipes.addShaped('CTa7',<必填>*1,[[null,null,null],[null,null,null],[null,null,null]]);\r\n"
           "recipes.remove(<>,false);\r\n"
           "mods.mekanism.chemical.oxidizer.addRecipe(<minecraft:salt>, <gas:>);\r\n"
           "Grinder.removeRecipe(&lt;minecraft:gold_ore&gt;);\r\n"_s
        << u"检查发现 7 处问题，游戏加载这个脚本时会出错：\n"
           "第 2 行第 7 列：这里缺少“;”（可能的原因：import语句末尾缺少“;”）\n"
           "第 3 行第 44 列：这里不能是“,”（可能的原因：数量框没有填写）\n"
           "第 4 行第 63 列：这里不能是“)”（可能的原因：有一个框没有填写）\n"
           "第 5 行第 27 列：这里不能出现字符“必”（可能的原因：框里还是“必填”，没有换成ID）\n"
           "第 6 行第 16 列：尖括号“<>”里是空的（可能的原因：ID框没有填写）\n"
           "……另外还有 2 处。"_s;
    QTest::newRow("gas name and escaped brackets")
        << QString()
        << u"mods.mekanism.chemical.oxidizer.addRecipe(<minecraft:salt>, <gas:>);\r\n"
           "Grinder.removeRecipe(&lt;minecraft:gold_ore&gt;);\r\n"_s
        << u"检查发现 2 处问题，游戏加载这个脚本时会出错：\n"
           "第 1 行第 61 列：“<gas:>”的“:”后面没有名称（可能的原因：名称框没有填写）\n"
           "第 2 行第 22 列：这里不能是“&”（可能的原因：尖括号被写成了“&lt;”“&gt;”）"_s;
    QTest::newRow("fusion records nested by the middle mode")
        << u".json"_s
        << u"[\r\n    {\r\n        \"mode\": \"REMOVE\",\r\n        \"result\":\"a:b\",\r\n        "
           u"\"catalyst\":\"c:d\",\r\n"
           "        \"ingredients\": [\r\n        ]\r\n    },[\r\n    {\r\n        \"mode\": \"REMOVE\",\r\n"
           "        \"result\":\"e:f\",\r\n        \"catalyst\":\"c:d\",\r\n        \"ingredients\": [\r\n        ]\r\n"
           "    }\r\n]"_s
        << u"检查发现 2 处问题，龙之研究读取这个文件时会出错：\n"
           "第 8 行第 7 列：数组的第2个元素不是对象（{…}）\n"
           "第 16 行第 2 列：文件在这里意外结束"_s;
}

void tst_Export::checksWhatItWrote()
{
    QFETCH(QString, format);
    QFETCH(QString, payload);
    QFETCH(QString, report);
    Run run;
    run.session.state.ExportPayload = textToBytes(payload);
    run.exportAs(u"checked"_s, format);
    const QString file = format == u".json" ? u"checked.json"_s : u"checked.zs"_s;
    QCOMPARE(fileBytes(run.path(file)), textToBytes(payload));
    QCOMPARE(run.host.messages.size(), report.isEmpty() ? 1 : 2);
    QCOMPARE(run.host.messages[0].text, writtenMessage(run.path(file)));
    if (!report.isEmpty()) {
        QCOMPARE(run.host.messages[1].text, report);
        QCOMPARE(run.host.messages[1].title, u"检查"_s);
        QCOMPARE(run.host.messages[1].buttons, MessageButtons::Ok);
    }
}

QTEST_GUILESS_MAIN(tst_Export)
#include "tst_export.moc"
