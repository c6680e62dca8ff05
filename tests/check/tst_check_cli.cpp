// SPDX-License-Identifier: GPL-3.0-or-later
// quillmere --check, run as a user runs it: no display and no platform chosen.
#include "level_dat_writer.h"
#include "outside_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(path.section(u'/', 0, -2));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

struct Result
{
    int status = -1;
    QString out;
    QString err;
};

// Where the program's standard output goes: a pipe the test reads, a file, or nowhere at all.
enum class Output { Pipe, DevFull, Closed };

#ifdef Q_OS_UNIX
void closeStandardOutput()
{
    close(STDOUT_FILENO);
}
#endif

// The output's lines name their files in the system's notation: "pack\\a.zs:2:1: ..." on Windows. A file's name
// ends at the first colon before a number or a space.
QString inNativeNotation(const QString &out)
{
    QStringList lines = out.split(u'\n');
    for (QString &line : lines) {
        qsizetype place = 0;
        while ((place = line.indexOf(u':', place + 1)) > 0
               && !(place + 1 < line.size() && (line[place + 1].isDigit() || line[place + 1] == u' ')))
            ;
        if (place > 0)
            line = QDir::toNativeSeparators(line.left(place)) + line.mid(place);
    }
    return lines.join(u'\n');
}

// The program as a test runs it: the build's own, or a copy that an ordinary user can run.
struct Program
{
    QString binary = QStringLiteral(QUILLMERE_BINARY);
    // Runs as an ordinary user even when the test runs as root.
    bool unprivileged = false;
    // The sanitizers' options of the copy: the files they name are copied beside it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    Output output = Output::Pipe;
};

// A copy of the program in folder, opened to every user, for an unprivileged run: with the files the sanitizers'
// options name (a build with sanitizers reads its suppressions), copied beside it and named by the copy's options.
Program unprivilegedCopy(const QString &folder)
{
    Program copy;
    copy.unprivileged = true;
    const QFile::Permissions readable = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    const QFile::Permissions runnable = readable | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    if (!QFile::setPermissions(folder, runnable))
        return {};
    copy.binary = QDir(folder).filePath(QFileInfo(copy.binary).fileName());
    if (!QFile::copy(QStringLiteral(QUILLMERE_BINARY), copy.binary) || !QFile::setPermissions(copy.binary, runnable))
        return {};
    for (const QString &variable : {u"ASAN_OPTIONS"_s, u"LSAN_OPTIONS"_s, u"UBSAN_OPTIONS"_s}) {
        QStringList options = copy.environment.value(variable).split(u':', Qt::SkipEmptyParts);
        for (QString &option : options) {
            const QString name = option.section(u'=', 0, 0);
            const QString file = option.section(u'=', 1);
            if (name != u"suppressions" || file.isEmpty())
                continue;
            const QString beside = QDir(folder).filePath(variable + u'-' + QFileInfo(file).fileName());
            if (!QFile::copy(file, beside) || !QFile::setPermissions(beside, readable))
                return {};
            option = name + u'=' + beside;
        }
        if (!options.isEmpty())
            copy.environment.insert(variable, options.join(u':'));
    }
    return copy;
}

// Runs the program in folder.
Result quillmere(const QString &folder, const QStringList &arguments, const Program &program = {})
{
    QProcessEnvironment environment = program.environment;
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    environment.remove(u"QT_QPA_PLATFORM"_s);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
#ifdef Q_OS_UNIX
    if (program.unprivileged)
        process.setChildProcessModifier(qm::test::ArrangedOutsideFile::becomeUnprivileged);
    if (program.output == Output::DevFull)
        process.setStandardOutputFile(u"/dev/full"_s);
    else if (program.output == Output::Closed)
        process.setChildProcessModifier(closeStandardOutput);
#endif
    process.start(program.binary, arguments);
    // A reader that waits on a pipe or reads a device without end would not finish.
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

class tst_CheckCli : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void run_data();
    void run();
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
    void unreadableBelowAFolder_data();
    void unreadableBelowAFolder();
    void checkPackLeavesNothingUnread_data();
    void checkPackLeavesNothingUnread();
    void outputThatCannotBeWritten_data();
    void outputThatCannotBeWritten();
    void oddNamesStayOnOneLine();

    void consoleProgramDescribesItself_data();
    void consoleProgramDescribesItself();

private:
    QTemporaryDir m_dir;
    // Where the unprivileged user can reach the program: the build's own folder may be one only its owner can
    // enter (a clone in a private home, or in a folder made by mktemp -d).
    QTemporaryDir m_reachable;
    Program m_unprivileged;
};

void tst_CheckCli::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_reachable.isValid());
#ifdef Q_OS_UNIX
    // The copy runs for an ordinary user, wherever the build is.
    m_unprivileged = unprivilegedCopy(m_reachable.path());
    QVERIFY2(m_unprivileged.unprivileged, qPrintable(u"cannot copy the program to "_s + m_reachable.path()));
    QCOMPARE(quillmere(m_reachable.path(), {u"--help"_s}, m_unprivileged).status, 0);
#endif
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
    write(m_dir.filePath(u"order.zs"_s), "recipes.remove(<minecraft:stnoe>);\r\nprint(1)\r\nprint(2);\r\n");
    write(m_dir.filePath(u"game/config/brandon3055/CustomFusionRecipes.json"_s), "[{\"a\":\"b\"}]");
    write(m_dir.filePath(u"game/crafttweaker.log"_s),
          "[PREINITIALIZATION][CLIENT][INFO] CraftTweaker: Building registry\n"
          "List of all registered Items:\n"
          "\"REGISTRY_NAME\",\"DISPLAY_NAME\"\n"
          "\"<minecraft:stone>\",\"Stone\"\n"
          "Liquids:\n<liquid:water>, Water\n"
          "Ore entries for <ore:ingotIron> :\n-<minecraft:iron_ingot>\n"
          "[INITIALIZATION][CLIENT][INFO] Loading scripts\n"
          "[INITIALIZATION][CLIENT][ERROR] [crafttweaker | SIDE_CLIENT]: Error parsing sub/broken.zs:2 -- ; expected\n"
          "[INITIALIZATION][CLIENT][ERROR] items.zs:2 > Could not resolve <minecraft : stnoe>\n"
          "[INITIALIZATION][CLIENT][WARNING] items.zs:3 > a warning is not an error\n");
    write(m_dir.filePath(u"clean-game/scripts/ok.zs"_s), "recipes.remove(<minecraft:stone>);\r\n");
    write(m_dir.filePath(u"clean-game/crafttweaker.log"_s),
          "List of all registered Items:\n\"REGISTRY_NAME\",\"DISPLAY_NAME\"\n\"<minecraft:stone>\",\"Stone\"\n");
    QVERIFY(QDir(m_dir.path()).mkpath(u"not-a-pack/mods"_s));
    // A pack started once with CraftTweaker and no script written yet.
    QVERIFY(QDir(m_dir.path()).mkpath(u"no-scripts/scripts"_s));
    write(m_dir.filePath(u"no-scripts/crafttweaker.log"_s), "[INITIALIZATION][CLIENT][INFO] Loading scripts\n");
    // A pack that was never started with CraftTweaker: its world names the items, without metas.
    write(m_dir.filePath(u"world-only/scripts/a.zs"_s),
          "recipes.remove(<minecraft:stone:3>);\r\nrecipes.remove(<minecraft:dirt>);\r\n");
    write(m_dir.filePath(u"world-only/saves/New World/level.dat"_s),
          qm::test::levelDat({u"minecraft:stone"_s}, {u"minecraft:stone"_s}, {}));
    // A script saved in GBK: its comment and its string show garbled in the game, which loads it all the same.
    write(m_dir.filePath(u"gbk.zs"_s), "// \xCC\xFA\xB6\xA7\r\n<minecraft:iron_ingot>.displayName = \"\xCC\xFA\";\r\n");
    write(m_dir.filePath(u"zenutils.zs"_s), "static fuels as int[string]$orderly = {};\r\nval n = a ?? b;\r\n");
    // A dedicated server with ZenUtils, its world named in server.properties, a log of its last start with a
    // reload, errors that name no script, and a ContentTweaker script.
    write(m_dir.filePath(u"server/mods/zenutils-1.12.2-1.20.7.jar"_s), "PK");
    write(m_dir.filePath(u"server/server.properties"_s), "level-name=Nomifactory\n");
    write(m_dir.filePath(u"server/Nomifactory/level.dat"_s),
          qm::test::levelDat({u"minecraft:stone"_s, u"gregtech:meta_item_1"_s}, {u"minecraft:stone"_s}, {}, "forge", {},
                             {u"minecraft"_s, u"gregtech"_s, u"zenutils"_s}));
    write(m_dir.filePath(u"server/scripts/content.zs"_s),
          "#loader contenttweaker\r\nimport mods.contenttweaker.VanillaFactory;\r\n"
          "VanillaFactory.createItem(\"wafer\").register();\r\n");
    write(m_dir.filePath(u"server/scripts/gregtech.zs"_s),
          "recipes.addShapeless(<contenttweaker:wafer>, [<metaitem:plateSilicon>, <gregtech:meta_item_1>]);\r\n"
          "recipes.remove(<computronics:ticket_machine>);\r\n"
          "static order as int[string]$orderly = {};\r\n");
    write(m_dir.filePath(u"server/crafttweaker.log"_s),
          "[PREINITIALIZATION][SERVER][INFO] Loading scripts for loader with names [crafttweaker | recipeevent]\n"
          "[PREINITIALIZATION][SERVER][INFO] [crafttweaker | SIDE_SERVER]: Loading Script: {[0:crafttweaker]: "
          "gregtech.zs}\n"
          "[PREINITIALIZATION][SERVER][ERROR] gregtech.zs:2: Could not resolve <computronics : ticket_machine>\n"
          "[PREINITIALIZATION][SERVER][INFO] Completed script loading in: 41ms\n"
          "[POSTINITIALIZATION][SERVER][ERROR] Cannot remove recipes for a null item!\n"
          "[SERVER_STARTED][SERVER][TRACE] [reloadable | SIDE_SERVER]: Loading Script: "
          "{[0:crafttweaker|reloadable]: other.zs}\n"
          "[SERVER_STARTED][SERVER][ERROR] [reloadable]: Error executing {[0:crafttweaker|reloadable]: other.zs}: "
          "null\n"
          "java.lang.NullPointerException\n"
          "\tat Other.__script__(other.zs:7)\n");
    write(m_dir.filePath(u"newer/scripts/a.zs"_s), "print(1);\r\n");
    write(m_dir.filePath(u"newer/crafttweaker.log"_s),
          "[21:35:27.128][INFO]: Started loading scripts for loader 'crafttweaker'\n"
          "[21:35:27.239][ERROR]: Error while running scripts:\n"
          "org.openzen.zenscript.lexer.ParseException: a.zs:3:6: ; expected\n"
          "[21:35:27.241][ERROR]: Scripts are invalid!\n");
    // Statements of the catalog's methods: an alias, a loop, a builder over several lines with a global of another
    // script.
    write(m_dir.filePath(u"statements/scripts/a.zs"_s),
          "import mods.jei.JEI.removeAndHide as rh;\r\nrh(<minecraft:iron_ingot>);\r\n"
          "for item in [<minecraft:dirt>] {\r\n    recipes.remove(item);\r\n}\r\n"
          "furnace.addRecipe(<minecraft:iron_ingot>, <minecraft:iron_ore>, 0.7);\r\nprint(\"done\");\r\n");
    write(m_dir.filePath(u"statements/scripts/gt/maps.zs"_s),
          "import mods.gregtech.recipe.RecipeMap;\nglobal assembler as RecipeMap = "
          "RecipeMap.getByName(\"assembler\");\n");
    write(m_dir.filePath(u"statements/scripts/gt/b.zs"_s),
          "assembler.recipeBuilder()\n    .inputs(<minecraft:iron_ingot> * 2)\n    .outputs(<minecraft:iron_bars>)\n"
          "    .duration(100).EUt(8).buildAndRegister();\n");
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
    // One language a run: English, or Chinese with --lang zh, wherever --lang stands.
    QTest::newRow("--lang en before --check")
        << QStringList{u"--lang"_s, u"en"_s, u"--check"_s, u"broken.zs"_s} << 1
        << u"broken.zs:1:16: empty <>\nbroken.zs:2:31: unexpected ')'\n"_s << QString();
    QTest::newRow("--lang zh: problems in Chinese")
        << QStringList{u"--check"_s, u"broken.zs"_s, u"--lang=zh"_s} << 1
        << u"broken.zs:1:16: 尖括号“<>”里是空的\nbroken.zs:2:31: 这里不能是“)”\n"_s << QString();
    QTest::newRow("--lang zh: a reason in Chinese")
        << QStringList{u"--lang"_s, u"zh"_s, u"--check"_s, u"missing.zs"_s} << 2 << QString()
        << u"quillmere: missing.zs: 文件或文件夹不存在\n"_s;
    QTest::newRow("--lang with another language")
        << QStringList{u"--lang"_s, u"fr"_s, u"--check"_s, u"clean.zs"_s} << 2 << QString() << u"no language \"fr\""_s;
    QTest::newRow("--lang without its value")
        << QStringList{u"--check"_s, u"clean.zs"_s, u"--lang"_s} << 2 << QString() << u"--lang needs a language"_s;
    QTest::newRow("--ids with an empty value")
        << QStringList{u"--check"_s, u"--ids"_s, QString(), u"clean.zs"_s} << 2 << QString() << u"--ids needs"_s;
    QTest::newRow("--methods: the signatures whose names and labels hold every word")
        << QStringList{u"--methods"_s, u"热力膨胀"_s, u"Transposer"_s} << 0
        << u"mods.thermalexpansion.Transposer.addFillRecipe(IItemStack output, IItemStack input, ILiquidStack fluid, "
           "int energy)\n"
           "mods.thermalexpansion.Transposer.removeFillRecipe(IItemStack input, ILiquidStack fluid)\n"
           "mods.thermalexpansion.Transposer.addExtractRecipe(ILiquidStack output, IItemStack input, int energy, "
           "@Optional WeightedItemStack itemOut)\n"
           "mods.thermalexpansion.Transposer.removeExtractRecipe(IItemStack input)\n"_s
        << QString();
    QTest::newRow("--methods: a builder, its steps below its start")
        << QStringList{u"--methods"_s, u"createItemFood"_s} << 0
        << u"var food = mods.contenttweaker.VanillaFactory.createItemFood(String unlocalizedName, int healAmount)\n"_s
        << QString();
    QTest::newRow("--methods: none") << QStringList{u"--methods"_s, u"no such method"_s} << 1 << QString() << QString();
    const QString statements =
        u"statements/scripts/a.zs:2: mods.jei.JEI.removeAndHide (form)\n"
        "statements/scripts/a.zs:4: recipes.remove (raw: output)\n"
        "statements/scripts/a.zs:6: furnace.addRecipe (form)\n"
        "statements/scripts/gt/b.zs:1: mods.gregtech.recipe.RecipeMap.getByName.recipeBuilder … buildAndRegister (form)\n"_s;
    QTest::newRow("--statements: a pack's scripts")
        << QStringList{u"--statements"_s, u"statements"_s} << 0 << statements << QString();
    QTest::newRow("--statements: a folder, its globals known")
        << QStringList{u"--statements"_s, u"statements/scripts/gt"_s} << 0
        << u"statements/scripts/gt/b.zs:1: mods.gregtech.recipe.RecipeMap.getByName.recipeBuilder … buildAndRegister "
           "(form)\n"_s
        << QString();
    QTest::newRow("--statements: those that use an item")
        << QStringList{u"--statements"_s, u"statements"_s, u"<minecraft:iron_ingot>"_s} << 0
        << u"statements/scripts/a.zs:2: mods.jei.JEI.removeAndHide (form)\n"
           "statements/scripts/a.zs:6: furnace.addRecipe (form)\n"
           "statements/scripts/gt/b.zs:1: mods.gregtech.recipe.RecipeMap.getByName.recipeBuilder … buildAndRegister "
           "(form)\n"_s
        << QString();
    QTest::newRow("--statements: a file, in Chinese")
        << QStringList{u"--lang"_s, u"zh"_s, u"--statements"_s, u"statements/scripts/a.zs"_s, u"recipes.remove"_s} << 0
        << u"statements/scripts/a.zs:4: recipes.remove (原样：output)\n"_s << QString();
    QTest::newRow("--statements: none") << QStringList{u"--statements"_s, u"statements"_s, u"no such thing"_s} << 1
                                        << QString() << QString();
    QTest::newRow("--statements: an unreadable file")
        << QStringList{u"--statements"_s, u"missing.zs"_s} << 2 << QString() << u"missing.zs"_s;
    QTest::newRow("--statements without a path")
        << QStringList{u"--statements"_s} << 2 << QString() << u"--statements needs"_s;

    const QString unknownIds =
        u"game/scripts/items.zs:2:16: unknown item <minecraft:stnoe>; nearest <minecraft:stone>\n"
        "game/scripts/items.zs:3:33: unknown liquid <liquid:watr>; nearest <liquid:water>\n"_s;
    QTest::newRow("--ids from a log: unknown IDs are problems")
        << QStringList{u"--check"_s, u"--ids"_s, u"game/crafttweaker.log"_s, u"game/scripts/items.zs"_s} << 1
        << unknownIds << QString();
    QTest::newRow("--ids from a pack folder")
        << QStringList{u"--check"_s, u"--ids"_s, u"game"_s, u"game/scripts"_s} << 1
        << unknownIds + u"game/scripts/sub/broken.zs:2:6: ; expected\n"_s << QString();
    QTest::newRow("--ids: the problems of a file in its order")
        << QStringList{u"--check"_s, u"--ids"_s, u"game"_s, u"order.zs"_s} << 1
        << u"order.zs:1:16: unknown item <minecraft:stnoe>; nearest <minecraft:stone>\n"
           "order.zs:3:6: ; expected\n"_s
        << QString();
    QTest::newRow("--ids from a level.dat")
        << QStringList{u"--check"_s, u"--ids"_s, u"world-only/saves/New World/level.dat"_s, u"world-only/scripts"_s}
        << 1 << u"world-only/scripts/a.zs:2:16: unknown item <minecraft:dirt>; nearest <minecraft:stone>\n"_s
        << QString();
    QTest::newRow("--check-pack: a pack with a world and no log")
        << QStringList{u"--check-pack"_s, u"world-only"_s} << 1
        << u"Rules: CraftTweaker 1.12\n"
           "world-only/scripts/a.zs:2:16: unknown item <minecraft:dirt>; nearest <minecraft:stone>\n"_s
        << QString();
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
        << u"Rules: CraftTweaker 1.12\n"_s + unknownIds
               + u"game/scripts/sub/broken.zs:2:6: ; expected\n"
                 "game/scripts/sub/broken.zs:2: game: ; expected\n"
                 "game/scripts/items.zs:2: game: Could not resolve <minecraft : stnoe>\n"_s
        << QString();
    QTest::newRow("--check-pack: a clean pack")
        << QStringList{u"--check-pack"_s, u"clean-game"_s} << 0 << u"Rules: CraftTweaker 1.12\n"_s << QString();
    QTest::newRow("--check-pack: a pack without scripts")
        << QStringList{u"--check-pack"_s, u"no-scripts"_s} << 0 << u"Rules: CraftTweaker 1.12\n"_s << QString();
    QTest::newRow("--check-pack: not a pack")
        << QStringList{u"--check-pack"_s, u"not-a-pack"_s} << 2 << QString() << u"not a pack folder"_s;
    QTest::newRow("--check-pack: a folder that is not there")
        << QStringList{u"--check-pack"_s, u"gone"_s} << 2 << QString() << u"quillmere: gone: the file or folder does not exist\n"_s;
    QTest::newRow("--check-pack: a file") << QStringList{u"--check-pack"_s, u"clean.zs"_s} << 2 << QString()
                                          << u"quillmere: clean.zs: this is a file, not a folder\n"_s;
    QTest::newRow("bytes that are not UTF-8 in a comment and a string: warnings, the file is clean")
        << QStringList{u"--check"_s, u"gbk.zs"_s} << 0
        << u"gbk.zs:1:4: warning: bytes that are not UTF-8: the game loads the file, but shows this text garbled\n"
           "gbk.zs:2:39: warning: bytes that are not UTF-8: the game loads the file, but shows this text garbled\n"_s
        << QString();
    QTest::newRow("ZenUtils' language, without ZenUtils")
        << QStringList{u"--check"_s, u"zenutils.zs"_s} << 1
        << u"zenutils.zs:1:29: = expected\nzenutils.zs:2:12: unexpected '?'\n"_s << QString();
    QTest::newRow("ZenUtils' language, with --zenutils")
        << QStringList{u"--check"_s, u"--zenutils"_s, u"zenutils.zs"_s} << 0 << QString() << QString();
    QTest::newRow("--check-pack: a server with ZenUtils, its world, ContentTweaker and the game's last pass")
        << QStringList{u"--check-pack"_s, u"server"_s} << 1
        << u"Rules: CraftTweaker 1.12 with ZenUtils (%1)\n"
           "server/scripts/gregtech.zs:2:16: no mod with this namespace in the pack: <computronics:ticket_machine>\n"
           "server/scripts/gregtech.zs:2: game: Could not resolve <computronics : ticket_machine>\n"
           "server/crafttweaker.log: game: Cannot remove recipes for a null item!\n"
           "server/scripts/other.zs:7: game: Error executing {[0:crafttweaker|reloadable]: other.zs}: null\n"_s.arg(
               QDir::toNativeSeparators(u"mods/zenutils-1.12.2-1.20.7.jar"_s))
        << QString();
    QTest::newRow("--check-pack: a newer CraftTweaker's log")
        << QStringList{u"--check-pack"_s, u"newer"_s} << 0
        << u"Rules: CraftTweaker 1.12\n"
           "newer/crafttweaker.log: game: This crafttweaker.log comes from a CraftTweaker for Minecraft 1.14 or "
           "later, newer than the 1.12 one this program reads: its errors are not listed.\n"_s
        << QString();
    QTest::newRow("--check-pack with --zenutils")
        << QStringList{u"--check-pack"_s, u"server"_s, u"--zenutils"_s} << 2 << QString() << u"--check-pack"_s;
    QTest::newRow("--check-pack with files too")
        << QStringList{u"--check-pack"_s, u"game"_s, u"clean.zs"_s} << 2 << QString() << u"--check-pack takes"_s;
}

void tst_CheckCli::run()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const Result result = quillmere(m_dir.path(), arguments);
    const QString &stdOut = result.out;
    const QString &stdErr = result.err;
    QCOMPARE(result.status, status);
    if (arguments.contains(u"--help"_s)) {
        QVERIFY2(
            stdOut.startsWith(u"Usage: quillmere [--lang en|zh] [--check [--zenutils] [--ids FILE|PACK] FILE|DIR...]\n"
                              "       quillmere [--lang en|zh] --check-pack PACK\n"
                              "       quillmere --methods [FILTER]\n"
                              "       quillmere [--lang en|zh] --statements FILE|DIR|PACK [FILTER]\n"_s),
            qPrintable(stdOut));
        for (const QString &option :
             {u"--check FILE|DIR..."_s, u"--zenutils"_s, u"--ids FILE|PACK"_s, u"--check-pack PACK"_s,
              u"--methods [FILTER]"_s, u"--statements FILE|DIR|PACK [FILTER]"_s})
            QVERIFY2(stdOut.contains(option), qPrintable(option));
    } else if (arguments.contains(u"createItemFood"_s)) {
        // Its first line, then a step a line, then the end.
        QVERIFY2(stdOut.startsWith(out), qPrintable(stdOut));
        QVERIFY2(stdOut.contains(u"\n    .saturation = float saturation\n"_s), qPrintable(stdOut));
        QVERIFY2(stdOut.endsWith(u"\n    .register()\n"_s), qPrintable(stdOut));
    } else {
        QCOMPARE(stdOut, inNativeNotation(out));
    }
    if (err.isEmpty())
        QCOMPARE(stdErr, QString());
    else
        QVERIFY2(stdErr.contains(err), qPrintable(stdErr));
}

void tst_CheckCli::onlyRegularFilesAreRead_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err");
    for (const qm::test::OutsideCase &kind : qm::test::outsideKinds()) {
        using qm::test::OutsideKind;
        // A folder is checked as the folder it is: here, one with nothing in it.
        const bool read = kind.kind == OutsideKind::Regular || kind.kind == OutsideKind::Folder;
        QTest::newRow(kind.name) << int(kind.kind)
                                 << (kind.kind == OutsideKind::Regular  ? 1
                                     : kind.kind == OutsideKind::Folder ? 0
                                                                        : 2)
                                 << (read ? QString()
                                          : u"quillmere: x.zs: %1\n"_s.arg(qm::test::refusal(kind.kind, true)));
    }
}

void tst_CheckCli::onlyRegularFilesAreRead()
{
    QFETCH(int, kind);
    QFETCH(int, status);
    QFETCH(QString, err);
    QTemporaryDir folder;
    QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                     | QFile::ReadOther | QFile::ExeOther));
    const qm::test::ArrangedOutsideFile arranged(qm::test::OutsideKind(kind), folder.filePath(u"x.zs"_s),
                                                 "print(1)\r\n");
    if (!arranged.unavailable.isEmpty())
        QSKIP(qPrintable(arranged.unavailable));
    const Result result = quillmere(folder.path(), {u"--check"_s, u"x.zs"_s}, m_unprivileged);
    QCOMPARE(result.status, status);
    QCOMPARE(result.out, status == 1 ? u"x.zs:2:1: unexpected end of file\n"_s : QString());
    QCOMPARE(result.err, err);
}

void tst_CheckCli::unreadableBelowAFolder_data()
{
    QTest::addColumn<QString>("locked"); // made unreadable, below pack/
    QTest::addColumn<int>("permissions");
    QTest::addColumn<QString>("err");
    const int none = 0;
    const int listOnly = int(QFile::ReadOwner | QFile::ReadOther | QFile::WriteOwner);
    QTest::newRow("a subfolder that cannot be read")
        << u"pack/scripts/sub"_s << none
        << u"quillmere: pack/scripts/sub: cannot read this folder (no permission); the files in it were not checked\n"_s;
    QTest::newRow("a subfolder that can be listed, not entered")
        << u"pack/scripts/sub"_s << listOnly
        << u"quillmere: pack/scripts/sub/b.zs: cannot be looked at (permission denied); not checked\n"_s;
    QTest::newRow("a script that cannot be read")
        << u"pack/scripts/sub/b.zs"_s << none << u"quillmere: pack/scripts/sub/b.zs: permission denied\n"_s;
    QTest::newRow("a script whose name is no UTF-8")
        << u"bad name"_s << 0
        << u"quillmere: pack/scripts/sub/bad\uFFFD.zs: the file name is not valid UTF-8 and cannot be opened\n"_s;
}

void tst_CheckCli::unreadableBelowAFolder()
{
    QFETCH(QString, locked);
    QFETCH(int, permissions);
    QFETCH(QString, err);
#ifndef Q_OS_UNIX
    QSKIP("needs Unix permissions");
#endif
    QTemporaryDir folder;
    write(folder.filePath(u"pack/scripts/a.zs"_s), "print(1);\r\n");
    write(folder.filePath(u"pack/scripts/sub/b.zs"_s), "print(2);\r\n");
    const QFile::Permissions open =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    for (const QString &path : {u""_s, u"pack"_s, u"pack/scripts"_s, u"pack/scripts/sub"_s})
        QVERIFY(QFile::setPermissions(folder.filePath(path), open));
    if (locked == u"bad name") {
        QVERIFY(qm::test::makeUndecodableScript(folder.filePath(u"pack/scripts/sub"_s)));
        locked = u"pack/scripts/sub/b.zs"_s; // left as it is
        permissions = int(open);
    }
    QVERIFY(QFile::setPermissions(folder.filePath(locked), QFile::Permissions(permissions)));
    const Result result = quillmere(folder.path(), {u"--check"_s, u"pack"_s}, m_unprivileged);
    // Put back, so that the folder can be removed.
    QFile::setPermissions(folder.filePath(locked), open);
    // Clean as far as it was read, but not called clean.
    QCOMPARE(result.status, 2);
    QCOMPARE(result.out, QString());
    QCOMPARE(result.err, err);
}

void tst_CheckCli::checkPackLeavesNothingUnread_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("err");
    QTest::newRow("a name that is no UTF-8")
        << u"name"_s << u"quillmere: pack/scripts/bad\uFFFD.zs: the file name is not valid UTF-8 and cannot be opened\n"_s;
    QTest::newRow("a named pipe") << u"fifo"_s
                                  << u"quillmere: pack/scripts/pipe.zs: this is not a regular file\n"_s;
    QTest::newRow("a folder the user may not open")
        << u"folder"_s
        << u"quillmere: pack/scripts/locked: cannot read this folder (no permission); the files in it were not checked\n"_s;
    QTest::newRow("scripts, a link to itself")
        << u"loop"_s << u"quillmere: pack/scripts: too many levels of symbolic links (a link may lead to itself)\n"_s;
}

// --check-pack reads every script or says which it could not, and exits 2 for it, as --check does for a folder.
void tst_CheckCli::checkPackLeavesNothingUnread()
{
    QFETCH(QString, what);
    QFETCH(QString, err);
#ifndef Q_OS_UNIX
    QSKIP("needs POSIX file names, pipes, links and permissions");
#else
    QTemporaryDir folder;
    write(folder.filePath(u"pack/crafttweaker.log"_s), "[INITIALIZATION][CLIENT][INFO] Loading scripts\n");
    if (what != u"loop")
        write(folder.filePath(u"pack/scripts/clean.zs"_s), "print(1);\r\n");
    const QFile::Permissions open =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    for (const QString &path : {u""_s, u"pack"_s, u"pack/scripts"_s})
        QFile::setPermissions(folder.filePath(path), open);
    if (what == u"name") {
        QVERIFY(qm::test::makeUndecodableScript(folder.filePath(u"pack/scripts"_s)));
    } else if (what == u"fifo") {
        QVERIFY(mkfifo(QFile::encodeName(folder.filePath(u"pack/scripts/pipe.zs"_s)).constData(), 0666) == 0);
    } else if (what == u"folder") {
        write(folder.filePath(u"pack/scripts/locked/hidden.zs"_s), "print(2);\r\n");
        QVERIFY(QFile::setPermissions(folder.filePath(u"pack/scripts/locked"_s), {}));
    } else {
        QVERIFY(QFile::link(folder.filePath(u"pack/scripts"_s), folder.filePath(u"pack/scripts"_s)));
    }
    const Result result = quillmere(folder.path(), {u"--check-pack"_s, u"pack"_s}, m_unprivileged);
    QFile::setPermissions(folder.filePath(u"pack/scripts/locked"_s), open);
    QCOMPARE(result.status, 2);
    QCOMPARE(result.out, u"Rules: CraftTweaker 1.12\n"_s);
    QCOMPARE(result.err, err);
#endif
}

void tst_CheckCli::outputThatCannotBeWritten_data()
{
    QTest::addColumn<int>("output");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("err");
    const QStringList problems{u"--check"_s, u"broken.zs"_s};
    QTest::newRow("a full disk") << int(Output::DevFull) << problems
                                 << u"quillmere: cannot write to standard output: the disk is full\n"_s;
    QTest::newRow("a full disk, the pack's report") << int(Output::DevFull) << QStringList{u"--check-pack"_s, u"game"_s}
                                                    << u"quillmere: cannot write to standard output: the disk is full\n"_s;
    QTest::newRow("a full disk, in Chinese") << int(Output::DevFull) << QStringList{u"--lang=zh"_s} + problems
                                             << u"quillmere: 无法写入标准输出：磁盘空间已满\n"_s;
    QTest::newRow("no standard output") << int(Output::Closed) << problems << u"quillmere: cannot write to standard output: "_s;
    QTest::newRow("the usage") << int(Output::DevFull) << QStringList{u"--help"_s}
                               << u"quillmere: cannot write to standard output: the disk is full\n"_s;
}

// What the program could not put out is no clean result: the output is the check's result.
void tst_CheckCli::outputThatCannotBeWritten()
{
    QFETCH(int, output);
    QFETCH(QStringList, arguments);
    QFETCH(QString, err);
#ifndef Q_OS_UNIX
    QSKIP("needs /dev/full");
#endif
    Program program;
    program.output = Output(output);
    const Result result = quillmere(m_dir.path(), arguments, program);
    QCOMPARE(result.status, 2);
    QVERIFY2(result.err.startsWith(err), qPrintable(result.err));
    QVERIFY2(result.err.endsWith(u'\n') && result.err.count(u'\n') == 1, qPrintable(result.err));
}

// A line break in a file's name would cut its problem in two lines: the name is printed with escapes.
void tst_CheckCli::oddNamesStayOnOneLine()
{
#ifndef Q_OS_UNIX
    QSKIP("Windows file names hold no line break");
#endif
    QTemporaryDir folder;
    write(folder.filePath(u"odd/two\nlines.zs"_s), "print(1)\r\n");
    write(folder.filePath(u"odd/tab\there\r.zs"_s), "print(1)\r\n");
    const Result result = quillmere(folder.path(), {u"--check"_s, u"odd"_s});
    QCOMPARE(result.status, 1);
    QCOMPARE(result.out, u"odd/tab\\there\\r.zs:2:1: unexpected end of file\n"
                         "odd/two\\nlines.zs:2:1: unexpected end of file\n"_s);
    QCOMPARE(result.err, QString());
}

void tst_CheckCli::consoleProgramDescribesItself_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err"); // the whole error output
    const QString usage = u"Usage: quillmere-check [--lang en|zh] [--zenutils] [--ids FILE|PACK] FILE|DIR...\n"
                          "       quillmere-check [--lang en|zh] --check-pack PACK\n"
                          "       quillmere-check [--lang en|zh] --statements FILE|DIR|PACK [FILTER]\n"
                          "\n"
                          "Checks CraftTweaker scripts (.zs) and fusion recipe files (.json) the way the\n"
                          "game reads them. A folder stands for every .zs and .json file below it. Prints\n"
                          "one line per problem:\n"
                          "FILE:LINE:COL: message\n"_s;
    QTest::newRow("--help") << QStringList{u"--help"_s} << 0 << usage << QString();
    QTest::newRow("nothing to check") << QStringList() << 2 << QString()
                                      << u"quillmere: a file or a folder to check is needed\n\n"_s + usage;
    QTest::newRow("files without --check") << QStringList{u"broken.zs"_s, u"pack"_s} << 1
                                           << u"broken.zs:1:16: empty <>\n"
                                              "broken.zs:2:31: unexpected ')'\n"
                                              "pack/config/CustomFusionRecipes.json:1:1: the document is not an array\n"
                                              "pack/scripts/a.zs:2:1: unexpected end of file\n"_s
                                           << QString();
    QTest::newRow("a folder in Windows' notation")
        << QStringList{u"pack\\scripts"_s} << 1 << u"pack/scripts/a.zs:2:1: unexpected end of file\n"_s << QString();
}

// quillmere-check, the Windows console program: its own usage, the files without --check.
void tst_CheckCli::consoleProgramDescribesItself()
{
#ifndef QUILLMERE_CHECK_BINARY
    QSKIP("quillmere-check is built for Windows alone");
#else
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    Program check;
    check.binary = QStringLiteral(QUILLMERE_CHECK_BINARY);
    const Result result = quillmere(m_dir.path(), arguments, check);
    QCOMPARE(result.status, status);
    if (arguments.contains(u"--help"_s)) {
        QVERIFY2(result.out.startsWith(out), qPrintable(result.out));
        // It has no window to open.
        QVERIFY2(!result.out.contains(u"window"_s), qPrintable(result.out));
        QVERIFY2(result.out.contains(u"PACK\\scripts"_s), qPrintable(result.out));
    } else {
        QCOMPARE(result.out, inNativeNotation(out));
    }
    if (err.isEmpty())
        QCOMPARE(result.err, QString());
    else
        QVERIFY2(result.err.startsWith(err), qPrintable(result.err));
#endif
}

QTEST_GUILESS_MAIN(tst_CheckCli)
#include "tst_check_cli.moc"
