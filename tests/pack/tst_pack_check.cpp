// SPDX-License-Identifier: GPL-3.0-or-later
// A pack folder as real instances hold it: several worlds, a dedicated server's world, ContentTweaker scripts
// that create items, scripts the game skips for a missing mod, and ZenUtils among the mods.
#include "fixture_files.h"
#include "ids/id_import.h"
#include "level_dat_writer.h"
#include "message/translation.h"
#include "pack/pack_check.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace qm;

namespace {

// The command line's words.
const EnglishTranslation &english()
{
    static const EnglishTranslation translation;
    return translation;
}

// "FILE:LINE:COL: problem; nearest ..." per problem, in the files' order, as the command line says it.
QStringList checked(const QString &folder, const ids::IdTable &table)
{
    const pack::PackLayout layout = pack::readPackLayout(folder);
    const QList<pack::PackFile> files = pack::packFiles(layout);
    QList<QList<pack::PackProblem>> results(files.size());
    pack::checkFiles(files, table, pack::packRules(layout).dialect, false,
                     [&](qsizetype index, QList<pack::PackProblem> problems) { results[index] = std::move(problems); });
    QStringList lines;
    for (const QList<pack::PackProblem> &problems : std::as_const(results)) {
        for (const pack::PackProblem &problem : problems) {
            Message what =
                problem.nearest.isEmpty() ? problem.problem : Message(Msg::Nearest, {problem.problem, problem.nearest});
            if (problem.warning)
                what = Message(Msg::WarningProblem, {what});
            lines.append(
                u"%1:%2:%3: %4"_s.arg(problem.file).arg(problem.line).arg(problem.column).arg(what.text(english())));
        }
    }
    return lines;
}

QStringList idsOf(const ids::IdTable &table, ids::IdKind kind)
{
    QStringList list;
    for (const ids::IdEntry &entry : table.entries(kind))
        list.append(entry.id);
    return list;
}

} // namespace

class tst_PackCheck : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyWorldCounts();
    void aServersWorld_data();
    void aServersWorld();
    void whatThePackCreatesAndSkips();
    void theRulesOfThePack_data();
    void theRulesOfThePack();
};

// Two worlds saved at the same time with different mods: the table holds what either registered.
void tst_PackCheck::everyWorldCounts()
{
    QTemporaryDir pack;
    const QDateTime saved = QDateTime::currentDateTime().addDays(-1);
    test::writeFixture(pack.filePath(u"scripts/a.zs"_s), "recipes.remove(<minecraft:stone>);\r\n");
    test::writeFixture(pack.filePath(u"saves/Creative/level.dat"_s),
                       test::levelDat({u"minecraft:stone"_s}, {u"minecraft:stone"_s}, {u"minecraft:water"_s}, "forge",
                                      {u"minecraft:zombie"_s}, {u"minecraft"_s}),
                       saved);
    test::writeFixture(pack.filePath(u"saves/Survival/level.dat"_s),
                       test::levelDat({u"minecraft:stone"_s, u"thaumcraft:salis_mundus"_s},
                                      {u"thaumcraft:crystal_aer"_s}, {u"thaumcraft:liquid_death"_s}, "forge",
                                      {u"thaumcraft:wisp"_s}, {u"minecraft"_s, u"thaumcraft"_s}),
                       saved);
    const pack::PackLayout layout = pack::readPackLayout(pack.path());
    QCOMPARE(layout.worlds.size(), 2);
    const ids::IdImport imported = pack::followPackTable(layout, {});
    QVERIFY2(imported.table, qPrintable(imported.error.chinese()));
    QCOMPARE(idsOf(*imported.table, ids::IdKind::Item),
             (QStringList{u"minecraft:stone"_s, u"thaumcraft:salis_mundus"_s}));
    QCOMPARE(idsOf(*imported.table, ids::IdKind::Block),
             (QStringList{u"minecraft:stone"_s, u"thaumcraft:crystal_aer"_s}));
    QCOMPARE(idsOf(*imported.table, ids::IdKind::Fluid), (QStringList{u"water"_s, u"liquid_death"_s}));
    QCOMPARE(idsOf(*imported.table, ids::IdKind::Entity), (QStringList{u"minecraft:zombie"_s, u"thaumcraft:wisp"_s}));
    QCOMPARE(imported.table->mods, (QStringList{u"minecraft"_s, u"thaumcraft"_s}));
    QVERIFY(imported.table->sourceFile.endsWith(u"level.dat"_s));
    QCOMPARE(imported.table->sourceDate, layout.worlds.front().date);
}

void tst_PackCheck::aServersWorld_data()
{
    QTest::addColumn<QByteArray>("properties"); // empty: no server.properties
    QTest::addColumn<QString>("world");
    QTest::newRow("the default world") << QByteArray() << u"world"_s;
    QTest::newRow("server.properties names another")
        << QByteArray("#Minecraft server properties\r\n#Sat Jan 03 12:00:00 CET 2026\r\nspawn-protection=16\r\n"
                      "level-name=Nomifactory\r\nlevel-type=DEFAULT\r\n")
        << u"Nomifactory"_s;
    QTest::newRow("server.properties without a level-name")
        << QByteArray("server-port=25565\nmotd=A Minecraft Server\n") << u"world"_s;
}

void tst_PackCheck::aServersWorld()
{
    QFETCH(QByteArray, properties);
    QFETCH(QString, world);
    QTemporaryDir pack;
    test::writeFixture(pack.filePath(u"scripts/a.zs"_s), "recipes.remove(<minecraft:stone>);\r\n");
    if (!properties.isEmpty())
        test::writeFixture(pack.filePath(u"server.properties"_s), properties);
    test::writeFixture(pack.filePath(world + u"/level.dat"_s), test::levelDat({u"minecraft:stone"_s}, {}, {}));
    // Another folder with a level.dat is no world of this server.
    test::writeFixture(pack.filePath(u"backup/level.dat"_s), test::levelDat({u"minecraft:dirt"_s}, {}, {}));
    const pack::PackLayout layout = pack::readPackLayout(pack.path());
    QCOMPARE(layout.worlds.size(), 1);
    QCOMPARE(layout.worlds.front().name, world);
    const ids::IdImport imported = pack::followPackTable(layout, {});
    QVERIFY2(imported.table, qPrintable(imported.error.chinese()));
    QCOMPARE(idsOf(*imported.table, ids::IdKind::Item), QStringList{u"minecraft:stone"_s});
}

// ContentTweaker's scripts, as its documentation and real packs write them, create items, blocks and fluids
// the world may not hold yet; a script for a mod the pack lacks is skipped by the game.
void tst_PackCheck::whatThePackCreatesAndSkips()
{
    QTemporaryDir pack;
    test::writeFixture(pack.filePath(u"scripts/contenttweaker/items.zs"_s),
                       "#loader contenttweaker\r\n"
                       "import mods.contenttweaker.VanillaFactory;\r\n"
                       "import mods.contenttweaker.Item;\r\n"
                       "import mods.contenttweaker.Color;\r\n"
                       "\r\n"
                       "var zsItem = VanillaFactory.createItem(\"zs_item\");\r\n"
                       "zsItem.maxStackSize = 8;\r\n"
                       "zsItem.register();\r\n"
                       "var zsFluid = VanillaFactory.createFluid(\"zs_fluid\", Color.fromHex(\"FF69B4\"));\r\n"
                       "zsFluid.register();\r\n"
                       "val antiBlock = VanillaFactory.createBlock('antiblock', <blockmaterial:rock>);\r\n"
                       "antiBlock.register();\r\n"
                       "// VanillaFactory.createItem(\"commented_out\");\r\n");
    test::writeFixture(
        pack.filePath(u"scripts/recipes.zs"_s),
        "recipes.addShaped(<contenttweaker:zs_item>, [[<minecraft:stone>, <contenttweaker:antiblock>]]);\r\n"
        "mods.tconstruct.Casting.addBasinRecipe(<blockstate:contenttweaker:antiblock>, null, <liquid:zs_fluid>, "
        "1000);\r\n"
        "recipes.addShapeless(<contenttweaker:commented_out>, [<minecraft:stnoe>]);\r\n");
    test::writeFixture(pack.filePath(u"scripts/fx.zs"_s), "#modloaded zenutils draconicevolution\r\n"
                                                          "#priority -3\r\n"
                                                          "#reloadable\r\n"
                                                          "recipes.remove(<draconicevolution:draconic_core>);\r\n");
    test::writeFixture(pack.filePath(u"scripts/both.zs"_s), "#modloaded minecraft thaumcraft\r\n"
                                                            "recipes.remove(<thaumcraft:salis_mundsu>);\r\n");
    test::writeFixture(pack.filePath(u"saves/New World/level.dat"_s),
                       test::levelDat({u"minecraft:stone"_s, u"thaumcraft:salis_mundus"_s}, {u"minecraft:stone"_s},
                                      {u"minecraft:water"_s}, "forge", {},
                                      {u"minecraft"_s, u"thaumcraft"_s, u"zenutils"_s}));
    const ids::IdImport imported = pack::followPackTable(pack::readPackLayout(pack.path()), {});
    QVERIFY2(imported.table, qPrintable(imported.error.chinese()));
    QCOMPARE(checked(pack.path(), *imported.table),
             (QStringList{
                 u"scripts/both.zs:2:16: unknown item <thaumcraft:salis_mundsu>; nearest <thaumcraft:salis_mundus>"_s,
                 u"scripts/recipes.zs:3:22: unknown item <contenttweaker:commented_out>; nearest "
                 "<contenttweaker:antiblock>"_s,
                 u"scripts/recipes.zs:3:55: unknown item <minecraft:stnoe>; nearest <minecraft:stone>"_s,
             }));
    // Without a table nothing is held against one, whatever the scripts create.
    QCOMPARE(checked(pack.path(), {}), QStringList());
}

void tst_PackCheck::theRulesOfThePack_data()
{
    QTest::addColumn<QString>("file"); // below the pack; empty: none
    QTest::addColumn<QString>("rules");
    QTest::newRow("no ZenUtils") << QString() << u"CraftTweaker 1.12"_s;
    // The file in the system's notation.
    const auto zenUtils = [](const QString &file) {
        return u"CraftTweaker 1.12 with ZenUtils (%1)"_s.arg(QDir::toNativeSeparators(file));
    };
    QTest::newRow("ZenUtils' jar among the mods")
        << u"mods/zenutils-1.12.2-1.20.7.jar"_s << zenUtils(u"mods/zenutils-1.12.2-1.20.7.jar"_s);
    QTest::newRow("another name's case") << u"mods/ZenUtils-1.12.2-1.21.3.jar"_s
                                         << zenUtils(u"mods/ZenUtils-1.12.2-1.21.3.jar"_s);
    QTest::newRow("its settings, the jar elsewhere") << u"config/zenutils.cfg"_s << zenUtils(u"config/zenutils.cfg"_s);
    QTest::newRow("a mod that only sounds like it") << u"mods/zenutils-addon.txt"_s << u"CraftTweaker 1.12"_s;
}

void tst_PackCheck::theRulesOfThePack()
{
    QFETCH(QString, file);
    QFETCH(QString, rules);
    QTemporaryDir pack;
    test::writeFixture(pack.filePath(u"scripts/a.zs"_s), "val x = a ?? b;\r\n");
    QVERIFY(QDir().mkpath(pack.filePath(u"mods"_s)));
    if (!file.isEmpty())
        test::writeFixture(pack.filePath(file), "PK");
    const pack::ScriptRules found = pack::packRules(pack::readPackLayout(pack.path()));
    QCOMPARE(pack::rulesText(found).text(english()), rules);
    QCOMPARE(checked(pack.path(), {}).isEmpty(), found.dialect == check::Dialect::ZenUtils);
}

QTEST_GUILESS_MAIN(tst_PackCheck)
#include "tst_pack_check.moc"
