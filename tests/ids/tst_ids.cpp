// SPDX-License-Identifier: GPL-3.0-or-later
#include "ids/crafttweaker_log.h"
#include "ids/id_check.h"
#include "ids/id_import.h"
#include "ids/id_store.h"
#include "ids/level_dat.h"
#include "ids/nbt.h"
#include "level_dat_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace qm::ids;
using qm::test::NbtWriter;

namespace {

// One line per ID, kinds in their order: "fluid water | Water".
QString dump(const IdTable &table)
{
    static const char *const tags[] = {"item", "block", "fluid", "gas", "entity", "ore"};
    QString text;
    for (IdKind kind : allIdKinds) {
        for (const IdEntry &entry : table.entries(kind))
            text += QString::fromLatin1(tags[int(kind)]) + u' ' + entry.id + u" | "_s + entry.name + u'\n';
    }
    for (const QString &mod : table.mods)
        text += u"mod "_s + mod + u'\n';
    return text;
}

QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(QUILLMERE_FIXTURES "/ids/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

IdTable sampleTable()
{
    IdTableBuilder ids;
    ids.add(IdKind::Item, u"minecraft:stone:1"_s, u"Granite"_s);
    ids.add(IdKind::Item, u"minecraft:gold_ingot"_s, u"金锭"_s);
    ids.add(IdKind::Fluid, u"water"_s, u"Water"_s);
    ids.add(IdKind::Gas, u"hydrogen"_s);
    ids.add(IdKind::Ore, u"ingotIron"_s);
    ids.addMod(u"mekanism"_s);
    IdTable table = ids.take();
    table.sourceFile = u"crafttweaker.log"_s;
    table.sourceDate = QDateTime(QDate(2026, 12, 30), QTime(21, 5), Qt::UTC);
    return table;
}

} // namespace

class tst_Ids : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void craftTweakerLog_data();
    void craftTweakerLog();
    void levelDat_data();
    void levelDat();
    void damagedLevelDatIsRefused();
    void hostileNbtIsRefused_data();
    void hostileNbtIsRefused();
    void importFile_data();
    void importFile();
    void hugeFileIsNotRead();
    void unknownIds_data();
    void unknownIds();
    void storeKeepsTheTableBetweenRuns();
    void aTableStoredWithoutModsIsRead();
    void damagedStoreGivesNoTable();
    void failedReplaceKeepsTheOldTable();
};

void tst_Ids::craftTweakerLog_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QString>("expected");

    QTest::newRow("every command, both liquid formats, a list printed twice")
        << fixture(u"crafttweaker.log"_s)
        << u"item minecraft:air | Air\n"
           "item minecraft:stone | Stone\n"
           "item minecraft:stone:1 | Granite\n"
           "item minecraft:iron_ingot | Iron Ingot\n"
           "item minecraft:gold_ingot | 金锭\n"
           "item minecraft:potion | Water Bottle\n"
           "item minecraft:writable_book | Book and \"Quill\"\n"
           "item thermalfoundation:material:128 | Copper Ingot\n"
           "item mekanism:ingot:1 | Osmium Ingot\n"
           "block minecraft:stone | Stone\n"
           "block minecraft:iron_ore | Iron Ore\n"
           "block mekanism:oreblock | Osmium Ore\n"
           "block minecraft:dirt | Dirt\n"
           "fluid water | Water\n"
           "fluid lava | Lava\n"
           "fluid steam | Steam\n"
           "gas hydrogen | Hydrogen\n"
           "gas liquidOsmium | Liquid Osmium\n"
           "entity minecraft:zombie | Zombie\n"
           "entity minecraft:villager_golem | VillagerGolem\n"
           "entity mekanism:robit | Robit\n"
           "ore ingotIron | \n"
           "ore ingotCopper | \n"
           "ore ingotOsmium | \n"_s;
    QTest::newRow("a build that doubles every quote of a row")
        << QByteArray("List of all registered Items:\n"
                      "\"REGISTRY_NAME\",\"DISPLAY_NAME\"\n"
                      "\"\"<minecraft:stone:1>\"\",\"\"Granite\"\"\n"
                      "\"\"<minecraft:writable_book>\"\",\"\"Book and \"\"\"\"Quill\"\"\"\"\"\"\n"
                      "\"\"<minecraft:potion>.withTag({Potion: \"\"\"\"minecraft:water\"\"\"\"})\"\",\"\"Water "
                      "Bottle\"\"\n")
        << u"item minecraft:stone:1 | Granite\n"
           "item minecraft:writable_book | Book and \"Quill\"\n"
           "item minecraft:potion | Water Bottle\n"_s;
    QTest::newRow("columns in the order the arguments were typed")
        << QByteArray("List of all registered Items:\n"
                      "\"REGISTRY_NAME\",\"UNLOCALIZED\",\"MOD_ID\",\"DISPLAY_NAME\"\n"
                      "\"<minecraft:stone:1>\",\"tile.stone.granite\",\"minecraft\",\"Granite\"\n")
        << u"item minecraft:stone:1 | Granite\n"_s;
    QTest::newRow("names without the display column") << QByteArray("List of all registered Items:\n"
                                                                    "\"REGISTRY_NAME\",\"UNLOCALIZED\"\n"
                                                                    "\"<minecraft:stone:1>\",\"tile.stone.granite\"\n")
                                                      << u"item minecraft:stone:1 | \n"_s;
    QTest::newRow("meta 0, an item without a registry name, a damaged row")
        << QByteArray("List of all registered Items:\n"
                      "\"<minecraft:wool:0>\",\"White Wool\"\n"
                      "\"<[NO REGISTRY NAME] {class foo.Bar}>\",\"Bar\"\n"
                      "\"<minecraft:wool:x>\",\"Broken\"\n"
                      "\"<minecraft>\",\"Broken\"\n"
                      "\"<minecraft:stone\n")
        << u"item minecraft:wool | White Wool\n"_s;
    QTest::newRow("Windows line ends") << QByteArray(
        "Blocks:\r\n<block:minecraft:stone>, Stone\r\nGases:\r\n<gas:oxygen>, Oxygen\r\n")
                                       << u"block minecraft:stone | Stone\ngas oxygen | Oxygen\n"_s;
    QTest::newRow("gases listed by the older add-on command, lower case without names")
        << QByteArray("gasses:\n<gas:hydrogen>\n<gas:liquidosmium>\n") << u"gas hydrogen | \ngas liquidosmium | \n"_s;
    QTest::newRow("status lines are not IDs, even when they look like them")
        << QByteArray("[INITIALIZATION][CLIENT][INFO] <block:minecraft:stone>, Stone\n"
                      "[POSTINITIALIZATION][SERVER][ERROR] \"<minecraft:stone>\",\"Stone\"\n"
                      "Entities:\n"
                      "[SERVER_STARTED][SERVER][INFO] A status line inside the list\n"
                      "minecraft:pig -- Pig\n")
        << u"entity minecraft:pig | Pig\n"_s;
    QTest::newRow("lines that look like entities are entities only in the entity list")
        << QByteArray("minecraft:speed -- color: 8171462 -- is good effect -- PotionID: 1\n"
                      "Entities:\nminecraft:pig -- Pig\nBiomes:\nminecraft:plains -- Plains\n")
        << u"entity minecraft:pig | Pig\n"_s;
    QTest::newRow("a display name line that belongs to no liquid")
        << QByteArray("Liquids:\n- Display Name: Water\n<liquid:lava>\nBlocks:\n- Display Name: Fire\n")
        << u"fluid lava | \n"_s;
    QTest::newRow("names that no registry allows")
        << QByteArray("Entities:\nminecraft:pig -- Pig\nekafin:PREI27<2935 -- X\nOre entries for ingot>Osm:\n"
                      "Ore entries for dye Red:\nOre entries for dyeRed:\n")
        << u"entity minecraft:pig | Pig\nore dyeRed | \n"_s;
    QTest::newRow("item and block names that no registry allows")
        << QByteArray("List of all registered Items:\n"
                      "\"<Minecraft:stone>\",\"Upper-case mod\"\n"
                      "\"<minecraft:st one>\",\"A blank\"\n"
                      "\"<mine\xe7raft:stone>\",\"Not ASCII\"\n"
                      "\"<minecraft:stone>\",\"Stone\"\n"
                      "Blocks:\n<block:minecraft:dirt>, Dirt\n<block:x\x01y:z>, Control\n<block:nomod>, No mod\n")
        << u"item minecraft:stone | Stone\nblock minecraft:dirt | Dirt\n"_s;
    QTest::newRow("lines in the form of a list, but without its header")
        << QByteArray("\"<x:y>\n\"<minecraft:stone>\",\"Stone\"\n<block:minecraft:stone>, Stone\n<liquid:water>, "
                      "Water\n<gas:hydrogen>, Hydrogen\nminecraft:pig -- Pig\n")
        << QString();
    QTest::newRow("a list ends at the first line of another form")
        << QByteArray(
               "Blocks:\n<block:minecraft:stone>, Stone\nA total of 1 blocks\n<block:minecraft:dirt>, Dirt\n"
               "List of all registered Items:\n\"<minecraft:stone>\",\"Stone\"\n\n\"<minecraft:dirt>\",\"Dirt\"\n"
               "Liquids:\n<liquid:water>\n- Name: water\nOther text\n- Display Name: Water\n<liquid:lava>\n"
               "Ore entries for <ore:ingotIron> :\n-<minecraft:iron_ingot>\n<gas:hydrogen>\n")
        << u"item minecraft:stone | Stone\nblock minecraft:stone | Stone\nfluid water | \nore ingotIron | \n"_s;
    QTest::newRow("no IDs at all") << QByteArray("Hello\n\n<html>\n\"just\",\"csv\"\n\xff\xfe\n") << QString();
}

void tst_Ids::craftTweakerLog()
{
    QFETCH(QByteArray, log);
    QFETCH(QString, expected);
    QVERIFY(!log.isEmpty());
    QCOMPARE(dump(readCraftTweakerLog(log)), expected);
}

void tst_Ids::levelDat_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expected");

    QTest::newRow("items, blocks and fluids")
        << qm::test::levelDat({u"minecraft:stone"_s, u"mekanism:ingot"_s, u"minecraft:stone"_s},
                              {u"minecraft:stone"_s, u"mekanism:oreblock"_s},
                              {u"minecraft:water"_s, u"mekanism:steam"_s, u"tconstruct:iron"_s})
        << u"item minecraft:stone | \n"
           "item mekanism:ingot | \n"
           "block minecraft:stone | \n"
           "block mekanism:oreblock | \n"
           "fluid water | \n"
           "fluid steam | \n"
           "fluid iron | \n"
           "mod minecraft\n"_s;
    QTest::newRow("entities and the mods the world was saved with")
        << qm::test::levelDat({u"minecraft:stone"_s}, {}, {}, "forge", {u"minecraft:zombie"_s, u"thaumcraft:wisp"_s},
                              {u"minecraft"_s, u"FML"_s, u"forge"_s, u"crafttweaker"_s, u"zenutils"_s, u"thaumcraft"_s})
        << u"item minecraft:stone | \n"
           "entity minecraft:zombie | \n"
           "entity thaumcraft:wisp | \n"
           "mod minecraft\n"
           "mod FML\n"
           "mod forge\n"
           "mod crafttweaker\n"
           "mod zenutils\n"
           "mod thaumcraft\n"_s;
    QTest::newRow("fluids under Forge, capital F")
        << qm::test::levelDat({}, {}, {u"minecraft:lava"_s, u"tconstruct:iron"_s}, "Forge")
        << u"fluid lava | \n"
           "fluid iron | \n"
           "mod minecraft\n"_s;
    // Only these two spellings are Forge's; a fluid named without its mod is taken whole.
    QTest::newRow("fluids under another compound")
        << qm::test::levelDat({}, {}, {u"minecraft:lava"_s}, "FORGE") << u"mod minecraft\n"_s;
    QTest::newRow("a fluid without its mod")
        << qm::test::levelDat({}, {}, {u"honey"_s}) << u"fluid honey | \nmod minecraft\n"_s;
    NbtWriter vanilla;
    vanilla.beginCompound("").beginCompound("Data").integer("version", 19133).end().end();
    QTest::newRow("a world saved without Forge") << qm::test::gzip(vanilla.bytes()) << QString();
}

void tst_Ids::levelDat()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    qm::Message reason;
    const std::optional<IdTable> table = readLevelDat(file, &reason);
    QVERIFY2(table, qPrintable(reason.chinese()));
    QCOMPARE(dump(*table), expected);
}

void tst_Ids::damagedLevelDatIsRefused()
{
    const QByteArray whole = qm::test::levelDat({u"minecraft:stone"_s}, {u"minecraft:dirt"_s}, {u"minecraft:water"_s});
    // Cut anywhere: no table, and a reason.
    for (qsizetype length = 0; length < whole.size(); ++length) {
        qm::Message reason;
        QVERIFY2(!readLevelDat(whole.first(length), &reason), qPrintable(QString::number(length)));
        QVERIFY(!reason.isEmpty());
    }
    // Any byte changed: the checksum or the structure gives it away, and nothing breaks.
    for (qsizetype at = 0; at < whole.size(); ++at) {
        QByteArray damaged = whole;
        damaged[at] = char(damaged[at] ^ 0x5A);
        const std::optional<IdTable> table = readLevelDat(damaged);
        if (table && at >= 10 && at < whole.size() - 8)
            QFAIL(qPrintable(u"a damaged byte at %1 went unnoticed"_s.arg(at)));
    }
}

void tst_Ids::hostileNbtIsRefused_data()
{
    QTest::addColumn<QByteArray>("nbt");
    QTest::addColumn<QString>("reason");

    NbtWriter huge;
    huge.beginCompound("").beginList("ids", NbtWriter::Compound, 2'000'000'000);
    QTest::newRow("a list longer than the data") << huge.bytes() << u"NBT 数据不完整"_s;
    NbtWriter deep;
    deep.beginCompound("");
    for (int i = 0; i < 10'000; ++i)
        deep.beginCompound("c");
    QTest::newRow("nesting without end") << deep.bytes() << u"NBT 数据嵌套过深"_s;
    NbtWriter negative;
    negative.beginCompound("").header(NbtWriter::String, "s");
    QTest::newRow("a string cut short") << negative.bytes() << u"NBT 数据不完整"_s;
    NbtWriter unknown;
    unknown.beginCompound("").raw(13).text(u"x"_s);
    QTest::newRow("an unknown tag type") << unknown.bytes() << u"NBT 数据已损坏"_s;
    NbtWriter endList;
    endList.beginCompound("").beginList("l", NbtWriter::End, 3);
    QTest::newRow("elements of type End") << endList.bytes() << u"NBT 数据已损坏"_s;
}

void tst_Ids::hostileNbtIsRefused()
{
    QFETCH(QByteArray, nbt);
    QFETCH(QString, reason);
    qm::Message why;
    QVERIFY(!readNbt(nbt, &why));
    QCOMPARE(why.chinese(), reason);
    QVERIFY(!readLevelDat(qm::test::gzip(nbt)));
}

void tst_Ids::importFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("counts");
    QTest::addColumn<QString>("error"); // %1 stands for the file's path

    QTest::newRow("crafttweaker.log") << fixture(u"crafttweaker.log"_s)
                                      << u"物品 9 个，方块 4 个，流体 3 个，气体 2 个，实体 3 个，矿物词典 3 个"_s
                                      << QString();
    QTest::newRow("level.dat") << qm::test::levelDat({u"minecraft:stone"_s}, {u"minecraft:stone"_s}, {})
                               << u"物品 1 个，方块 1 个"_s << QString();
    QTest::newRow("neither")
        << QByteArray("recipes.remove(<minecraft:stone>);\r\n") << QString()
        << u"这个文件既不是 crafttweaker.log 也不是 level.dat，里面没有游戏ID：%1\n"
           "（在游戏里执行 /ct names display unloc、/ct blocks、/ct liquids、/ct entities、/ct oredict 和 /ct gases "
           "后，导入游戏文件夹里的 crafttweaker.log）\n游戏ID表没有改变。"_s;
    // What every real log holds: a start without the dump commands.
    const QString noLists =
        u"这个 crafttweaker.log 里没有游戏ID的列表：%1\n"
        "（在游戏里执行 /ct names display unloc、/ct blocks、/ct liquids、/ct entities、/ct oredict "
        "和 /ct gases，它们把列表写进这个日志，然后再导入它）\n游戏ID表没有改变。"_s;
    QTest::newRow("a log without ID lists")
        << QByteArray("[PREINITIALIZATION][CLIENT][INFO] Current loaders after merging: [[preinit]]\n"
                      "[PREINITIALIZATION][CLIENT][INFO] Loading scripts for loader with names [preinit]\n"
                      "[PREINITIALIZATION][CLIENT][INFO] Completed script loading in: 1ms\n")
        << QString() << noLists;
    QTest::newRow("a log without ID lists, after the Patreon list")
        << QByteArray("[PREINITIALIZATION][CLIENT][INFO] Thank you to the Patreon supporters below and others who make "
                      "CraftTweaker possible!\nHooley\nBr\xC3\x83\xC2\xb8nsted\n\n"
                      "[PREINITIALIZATION][CLIENT][TRACE] Current loaders after merging: [[preinit]]\n")
        << QString() << noLists;
    QTest::newRow("a newer CraftTweaker's log") << QByteArray(
        "[21:35:13.381][WARN]: Two subcommands with the same ID soundevents found for dump: this it not a "
        "critical error\n") << QString() << noLists;
    QTest::newRow("damaged level.dat")
        << qm::test::levelDat({u"minecraft:stone"_s}, {}, {}).chopped(12) << QString()
        << u"这个 level.dat 已损坏或不完整：%1\n原因：压缩数据不完整\n游戏ID表没有改变。"_s;
    NbtWriter vanilla;
    vanilla.beginCompound("").beginCompound("Data").end().end();
    QTest::newRow("level.dat without Forge")
        << qm::test::gzip(vanilla.bytes()) << QString()
        << u"这个文件里没有物品、方块或流体的ID（不是 Forge 存档的 level.dat）：%1\n游戏ID表没有改变。"_s;
}

void tst_Ids::importFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, counts);
    QFETCH(QString, error);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"picked"_s);
    QVERIFY(writeBytes(path, bytes));
    const IdImport result = importIdFile(path);
    QCOMPARE(result.error.chinese(), error.isEmpty() ? QString() : error.arg(QDir::toNativeSeparators(path)));
    QCOMPARE(result.table.has_value(), error.isEmpty());
    if (result.table) {
        QCOMPARE(result.table->countsText().chinese(), counts);
        QCOMPARE(result.table->sourceFile, QDir::toNativeSeparators(path));
        QCOMPARE(result.table->sourceDate, QFileInfo(path).lastModified());
    }
}

void tst_Ids::hugeFileIsNotRead()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"huge.log"_s);
    QFile file(path);
    // Sparse: no gigabyte is written.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(qint64(1024) * 1024 * 1024 + 1));
    file.close();
    QCOMPARE(importIdFile(path).error.chinese(),
             u"这个文件太大（超过 1 GB），不是 crafttweaker.log 也不是 level.dat：%1\n游戏ID表没有改变。"_s.arg(
                 QDir::toNativeSeparators(path)));
}

void tst_Ids::unknownIds_data()
{
    QTest::addColumn<QByteArray>("ids"); // a log, or a level.dat
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("expected"); // "line bracket -> suggestion" per unknown ID

    const QByteArray log = fixture(u"crafttweaker.log"_s);
    const QByteArray world = qm::test::levelDat({u"minecraft:stone"_s}, {u"minecraft:stone"_s}, {});
    QTest::newRow("every ID known")
        << log
        << u"recipes.addShaped('CTa1',<minecraft:stone:1>*2,[[<ore:ingotIron>,<minecraft:stone:*>,null]]);\r\n"
           "furnace.addRecipe(<minecraft:iron_ingot>,<minecraft:stone:0>,0.5);\r\n"
           "mods.mekanism.chemical.oxidizer.addRecipe(<item:mekanism:ingot:1>,<gas:liquidOsmium>);\r\n"
           "mods.thermalexpansion.Crucible.addRecipe(<liquid:lava>*1000,<block:minecraft:stone>,1);\r\n"_s
        << QString();
    QTest::newRow("one of every kind mistyped, each with the nearest known")
        << log
        << u"furnace.remove(<minecraft:iron_ingto>);\r\n"
           "recipes.remove(<minecraft:stone:7>);\r\n"
           "x(<ore:ingotIrn>,<liquid:watr>,<gas:hydrogne>);\r\n"
           "y(<block:minecraft:ston>,<entity:minecraft:zombi>,<item:minecraft:stoen>);\r\n"_s
        << u"1 <minecraft:iron_ingto> -> <minecraft:iron_ingot>\n"
           "2 <minecraft:stone:7> -> <minecraft:stone:1>\n"
           "3 <ore:ingotIrn> -> <ore:ingotIron>\n"
           "3 <liquid:watr> -> <liquid:water>\n"
           "3 <gas:hydrogne> -> <gas:hydrogen>\n"
           "4 <block:minecraft:ston> -> <block:minecraft:stone>\n"
           "4 <entity:minecraft:zombi> -> <entity:minecraft:zombie>\n"
           "4 <item:minecraft:stoen> -> <item:minecraft:stone>\n"_s;
    QTest::newRow("comments, strings, other handlers and comparisons are not IDs")
        << log
        << u"// <minecraft:nope>\r\n# <minecraft:nope>\r\n/* <minecraft:nope>\r\n<minecraft:nope> */\r\n"
           "print(\"<minecraft:nope>\");\r\n<enchantment:minecraft:sharpness>;\r\nif (a < b && c > d) {}\r\n"
           "<minecraft:nope>;\r\n"_s
        << u"8 <minecraft:nope> -> <minecraft:stone>\n"_s;
    QTest::newRow("a world's table checks no metas and no kinds it lacks")
        << world << u"x(<minecraft:stone:7>,<gas:anything>,<ore:anything>,<liquid:anything>,<minecraft:dirt>);"_s
        << u"1 <minecraft:dirt> -> <minecraft:stone>\n"_s;
    // Bracket handlers of GregTech, MultiblockTweaker, ContentTweaker and others, as real scripts write them.
    QTest::newRow("other bracket handlers are never items")
        << log
        << u"recipes.addShaped(<metaitem:plateSilicon>, [[<metaitem:wafer.silicon>]]);\r\n"
           "val iron = <material:iron>;\r\nval macerator = <recipemap:macerator>;\r\n"
           "val hull = <meta_tile_entity:gregtech:hull.lv>;\r\nval input = <mte_ability:IMPORT_ITEMS>;\r\n"
           "block.blockMaterial = <blockmaterial:ice>;\r\nblock.blockSoundType = <soundtype:glass>;\r\n"
           "world.spawnParticle(<particle:alpha>);\r\nval state = <metastate:minecraft:stone:1>;\r\n"
           "val damage = <damageSource:IN_FIRE>;\r\nval biome = <biomeTypes:hot>;\r\n"_s
        << QString();
    QTest::newRow("Requious Frakto's assemblies and ContentTweaker's material parts are never items")
        << log
        << u"static ft as Assembly = <assembly:fusion_table>;\r\nvar\r\nx = <assembly:replicator>;\r\n"
           "reci22.addItemInput(<materialpart:sednanite:ingot>*2);\r\n"
           "mods.astralsorcery.StarlightInfusion.addInfusion(<minecraft:stone>, <materialpart:ardite:ingot> * 3, "
           "false, 0.05, 200);\r\n"_s
        << QString();
    QTest::newRow("a fluid spelt fluid is a fluid")
        << log
        << u"mods.tconstruct.Melting.addRecipe(<fluid:gelatin> * 144, <minecraft:stone>);\r\n"
           "x(<fluid:lava>);\r\n"_s
        << u"1 <fluid:gelatin> -> <fluid:lava>\n"_s;
    QTest::newRow("a block state names a block, with or without its mod and properties")
        << log
        << u"x(<blockstate:minecraft:stone>, <blockstate:mekanism:oreblock:type=osmium>, <blockstate:stone>);\r\n"
           "x(<blockstate:minecraft:ston:variant=granite>, <blockstate:dirt>);\r\n"_s
        << u"2 <blockstate:minecraft:ston:variant=granite> -> <blockstate:minecraft:stone>\n"_s;
    QTest::newRow("an ore pattern is not one name") << log << u"x(<ore:ingot*>, <ore:*Iron>);\r\n"_s << QString();
    QTest::newRow("an item of a mod the pack has, and of one it does not have")
        << log
        << u"recipes.remove(<computronics:ticket_machine>);\r\nrecipes.remove(<mekanism:ingto:1>);\r\n"
           "recipes.remove(<item:wct:wct>);\r\n"_s
        << u"1 <computronics:ticket_machine> (no such mod)\n"
           "2 <mekanism:ingto:1> -> <mekanism:ingot:1>\n"
           "3 <item:wct:wct> (no such mod)\n"_s;
    // A world lists blocks and items apart; a bare bracket may name either.
    const QByteArray blocksAndEntities = qm::test::levelDat(
        {u"minecraft:stone"_s}, {u"minecraft:stone"_s, u"minecraft:piston_head"_s, u"thaumcraft:crystal_aer"_s}, {},
        "forge", {u"minecraft:zombie"_s, u"thaumcraft:wisp"_s}, {u"minecraft"_s, u"thaumcraft"_s, u"jei"_s});
    QTest::newRow("a world's blocks, entities and mods")
        << blocksAndEntities
        << u"x(<minecraft:piston_head>, <thaumcraft:crystal_aer>, <entity:thaumcraft:wisp>, <jei:anything>);\r\n"
           "x(<entity:thaumcraft:wsip>, <thaumcraft:crystal_ear>, <botania:manasteel>);\r\n"_s
        << u"1 <jei:anything> -> <minecraft:stone>\n"
           "2 <entity:thaumcraft:wsip> -> <entity:thaumcraft:wisp>\n"
           "2 <thaumcraft:crystal_ear> -> <minecraft:stone>\n"
           "2 <botania:manasteel> (no such mod)\n"_s;
}

void tst_Ids::unknownIds()
{
    QFETCH(QByteArray, ids);
    QFETCH(QString, script);
    QFETCH(QString, expected);
    const IdTable table = looksGzipped(ids) ? *readLevelDat(ids) : readCraftTweakerLog(ids);
    QString found;
    for (const UnknownId &id : findUnknownIds(table, script, 10)) {
        found += QString::number(id.line) + u' ' + id.bracket
                 + (id.unknownMod ? u" (no such mod)"_s : u" -> "_s + id.suggestion) + u'\n';
    }
    QCOMPARE(found, expected);
}

void tst_Ids::storeKeepsTheTableBetweenRuns()
{
    QTemporaryDir folder;
    {
        IdStore store(folder.path());
        QVERIFY(store.table().isEmpty());
        QVERIFY(store.replace(sampleTable()));
    }
    IdStore nextRun(folder.path());
    QVERIFY(!nextRun.isLoaded()); // nothing is read until the table is wanted
    QCOMPARE(dump(nextRun.table()), dump(sampleTable()));
    QCOMPARE(nextRun.table().sourceFile, u"crafttweaker.log"_s);
    QCOMPARE(nextRun.table().sourceDate, sampleTable().sourceDate);

    // A new import replaces the table whole.
    IdTableBuilder other;
    other.add(IdKind::Block, u"minecraft:dirt"_s, u"Dirt"_s);
    QVERIFY(nextRun.replace(other.take()));
    QCOMPARE(dump(IdStore(folder.path()).table()), u"block minecraft:dirt | Dirt\n"_s);
}

// The first format had no mods: its tables are read as they were.
void tst_Ids::aTableStoredWithoutModsIsRead()
{
    IdTable withoutMods = sampleTable();
    withoutMods.mods.clear();
    QByteArray bytes = withoutMods.toBytes();
    QCOMPARE(bytes.mid(4, 4), QByteArray("\0\0\0\2", 4));
    // Version 1: the same, without the (empty) list of mods at the end, and its checksum.
    bytes.chop(4);
    bytes.replace(4, 4, QByteArray("\0\0\0\1", 4));
    const QByteArray payload = bytes.mid(12);
    const quint32 checksum =
        quint32(crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef *>(payload.data()), uInt(payload.size())));
    char bigEndian[4];
    qToBigEndian(checksum, bigEndian);
    bytes.replace(8, 4, QByteArray(bigEndian, 4));
    qm::Message reason;
    const std::optional<IdTable> read = IdTable::fromBytes(bytes, &reason);
    QVERIFY2(read, qPrintable(reason.chinese()));
    QCOMPARE(dump(*read), dump(withoutMods));
    QCOMPARE(read->sourceFile, withoutMods.sourceFile);
}

void tst_Ids::damagedStoreGivesNoTable()
{
    QTemporaryDir folder;
    IdStore store(folder.path());
    QVERIFY(store.replace(sampleTable()));
    QFile file(store.filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();
    for (qsizetype length : {qsizetype(0), qsizetype(11), whole.size() / 2, whole.size() - 1}) {
        QVERIFY(writeBytes(store.filePath(), whole.first(length)));
        QVERIFY(IdStore(folder.path()).table().isEmpty());
    }
    QByteArray flipped = whole;
    flipped[whole.size() - 3] = char(flipped[whole.size() - 3] ^ 1);
    QVERIFY(writeBytes(store.filePath(), flipped));
    QVERIFY(IdStore(folder.path()).table().isEmpty());
}

void tst_Ids::failedReplaceKeepsTheOldTable()
{
    QTemporaryDir folder;
    // The data folder cannot be made: a file is in its place.
    const QString blocked = folder.filePath(u"blocked"_s);
    QVERIFY(writeBytes(blocked, "not a folder"));
    IdStore store(blocked);
    qm::Message reason;
    QVERIFY(!store.replace(sampleTable(), &reason));
    QVERIFY(!reason.isEmpty());
    QVERIFY(store.table().isEmpty());

    // The stored file cannot be replaced: a folder has taken its place. The table in use stays.
    IdStore good(folder.path());
    QVERIFY(good.replace(sampleTable()));
    QVERIFY(QFile::remove(good.filePath()));
    QVERIFY(QDir().mkdir(good.filePath()));
    IdTableBuilder other;
    other.add(IdKind::Block, u"minecraft:dirt"_s);
    QVERIFY(!good.replace(other.take(), &reason));
    QCOMPARE(dump(good.table()), dump(sampleTable()));
}

QTEST_GUILESS_MAIN(tst_Ids)
#include "tst_ids.moc"
