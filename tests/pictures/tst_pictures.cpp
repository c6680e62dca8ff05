// SPDX-License-Identifier: GPL-3.0-or-later
// Item pictures from jars written here in the forms real mods ship: each ID's picture against the fixture's own
// pixels, and damaged or hostile jars, which must give what they can and never crash, stall or write anything.
#include "jar_fixtures.h"
#include "pictures/jar_reader.h"
#include "pictures/pack_jars.h"
#include "pictures/picture_index.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace qm::pictures;
using qm::test::JarEntries;
using qm::test::png;
using qm::test::texturePixels;

namespace {

QByteArray json(const char *text)
{
    return QByteArray(text);
}

// The game's own forms, as its client jar holds them.
JarEntries vanillaEntries()
{
    return {
        {u"assets/minecraft/models/item/generated.json"_s, json(R"({"parent": "builtin/generated"})")},
        {u"assets/minecraft/models/item/handheld.json"_s, json(R"({"parent": "item/generated"})")},
        {u"assets/minecraft/models/block/block.json"_s, json(R"({"display": {}})")},
        {u"assets/minecraft/models/block/cube.json"_s,
         json(R"({"parent": "block/block", "elements": [{"from": [0, 0, 0], "to": [16, 16, 16], "faces": {
              "down": {"texture": "#down", "cullface": "down"}, "up": {"texture": "#up", "cullface": "up"},
              "north": {"texture": "#north", "cullface": "north"}, "south": {"texture": "#south", "cullface": "south"},
              "west": {"texture": "#west", "cullface": "west"}, "east": {"texture": "#east", "cullface": "east"}}}]})")},
        {u"assets/minecraft/models/block/cube_all.json"_s,
         json(R"({"parent": "block/cube", "textures": {"particle": "#all", "down": "#all", "up": "#all",
              "north": "#all", "east": "#all", "south": "#all", "west": "#all"}})")},
        {u"assets/minecraft/models/block/cube_column.json"_s,
         json(R"({"parent": "block/cube", "textures": {"particle": "#side", "down": "#end", "up": "#end",
              "north": "#side", "east": "#side", "south": "#side", "west": "#side"}})")},
        {u"assets/minecraft/models/item/apple.json"_s,
         json(R"({"parent": "item/generated", "textures": {"layer0": "items/apple"}})")},
        {u"assets/minecraft/textures/items/apple.png"_s, png(texturePixels(1, {16, 16}, true))},
        {u"assets/minecraft/models/item/iron_sword.json"_s,
         json(R"({"parent": "item/handheld", "textures": {"layer0": "items/iron_sword"}})")},
        {u"assets/minecraft/textures/items/iron_sword.png"_s, png(texturePixels(2, {16, 16}, true))},
        {u"assets/minecraft/models/item/log.json"_s, json(R"({"parent": "block/log"})")},
        {u"assets/minecraft/models/block/log.json"_s,
         json(R"({"parent": "block/cube_column", "textures": {"end": "blocks/log_top", "side": "blocks/log_side"}})")},
        {u"assets/minecraft/textures/blocks/log_top.png"_s, png(qm::test::filled(QColor(200, 40, 40)))},
        {u"assets/minecraft/textures/blocks/log_side.png"_s, png(qm::test::filled(QColor(40, 200, 40)))},
        // Wool: the meta items are named by colour, the models by their names.
        {u"assets/minecraft/models/item/white_wool.json"_s,
         json(R"({"parent": "item/generated", "textures": {"layer0": "items/white"}})")},
        {u"assets/minecraft/models/item/orange_wool.json"_s,
         json(R"({"parent": "item/generated", "textures": {"layer0": "items/orange"}})")},
        {u"assets/minecraft/textures/items/white.png"_s, png(texturePixels(3))},
        {u"assets/minecraft/textures/items/orange.png"_s, png(texturePixels(4))},
    };
}

// A mod of each kind the packs hold.
JarEntries modEntries()
{
    return {
        // Layers, and a parent chain through a model of the mod's own that gives the texture.
        {u"assets/testmod/models/item/amulet.json"_s,
         json(R"({"parent": "item/generated", "textures": {"layer0": "testmod:items/amulet_chain", "layer1": "testmod:items/amulet_gem"}})")},
        {u"assets/testmod/textures/items/amulet_chain.png"_s, png(texturePixels(5, {16, 16}, true))},
        {u"assets/testmod/textures/items/amulet_gem.png"_s, png(texturePixels(6, {16, 16}, true))},
        {u"assets/testmod/models/item/tool_base.json"_s,
         json(R"({"parent": "item/handheld", "textures": {"layer0": "testmod:items/hammer"}})")},
        {u"assets/testmod/models/item/hammer.json"_s, json(R"({"parent": "testmod:item/tool_base"})")},
        {u"assets/testmod/textures/items/hammer.png"_s, png(texturePixels(7, {16, 16}, true))},
        // An animated texture: four frames stacked, the first one shown.
        {u"assets/testmod/models/item/crystal.json"_s,
         json(R"({"parent": "item/generated", "textures": {"layer0": "testmod:items/crystal"}})")},
        {u"assets/testmod/textures/items/crystal.png"_s, png(texturePixels(8, {16, 64}))},
        {u"assets/testmod/textures/items/crystal.png.mcmeta"_s, json(R"({"animation": {"frametime": 4}})")},
        // One whose animation starts at its third frame.
        {u"assets/testmod/models/item/flame.json"_s,
         json(R"({"parent": "item/generated", "textures": {"layer0": "testmod:items/flame"}})")},
        {u"assets/testmod/textures/items/flame.png"_s, png(texturePixels(9, {16, 48}))},
        {u"assets/testmod/textures/items/flame.png.mcmeta"_s,
         json(R"({"animation": {"frames": [{"index": 2, "time": 3}, 0, 1]}})")},
        // Metadata variants by model name (<name>_<meta>), and one meta with no model of its own.
        {u"assets/testmod/models/item/gem.json"_s,
         json(R"({"parent": "item/generated", "textures": {"layer0": "testmod:items/gem"}})")},
        {u"assets/testmod/models/item/gem_2.json"_s,
         json(R"({"parent": "item/generated", "textures": {"layer0": "testmod:items/gem_ruby"}})")},
        {u"assets/testmod/textures/items/gem.png"_s, png(texturePixels(10))},
        {u"assets/testmod/textures/items/gem_ruby.png"_s, png(texturePixels(11))},
        // A texture the jar lacks.
        {u"assets/testmod/models/item/broken.json"_s,
         json(R"({"parent": "item/generated", "textures": {"layer0": "testmod:items/not_there"}})")},
        // A block item on Minecraft's cube_all, and one on a model of overlays (Tinkers' ore form).
        {u"assets/testmod/models/item/marble.json"_s, json(R"({"parent": "testmod:block/marble"})")},
        {u"assets/testmod/models/block/marble.json"_s,
         json(R"({"parent": "block/cube_all", "textures": {"all": "testmod:blocks/marble"}})")},
        {u"assets/testmod/textures/blocks/marble.png"_s, png(qm::test::filled(QColor(30, 60, 220)))},
        {u"assets/testmod/models/block/cube_overlay_all.json"_s,
         json(R"({"parent": "block/block", "textures": {"particle": "#overlay"}, "elements": [
              {"from": [0, 0, 0], "to": [16, 16, 16], "faces": {"up": {"uv": [0, 0, 16, 16], "texture": "#all"},
               "north": {"uv": [0, 0, 16, 16], "texture": "#all"}, "west": {"uv": [0, 0, 16, 16], "texture": "#all"}}},
              {"from": [0, 0, 0], "to": [16, 16, 16], "faces": {"up": {"uv": [0, 0, 16, 16], "texture": "#overlay"},
               "north": {"uv": [0, 0, 16, 16], "texture": "#overlay"}, "west": {"uv": [0, 0, 16, 16], "texture": "#overlay"}}}]})")},
        {u"assets/testmod/blockstates/ore.json"_s,
         json(R"({"forge_marker": 1, "defaults": {"transform": "forge:default-block", "model": "testmod:cube_overlay_all",
              "textures": {"all": "testmod:blocks/stone"}}, "variants": {"type": {
              "cobalt": {"textures": {"overlay": "testmod:blocks/ore_cobalt"}},
              "ardite": {"textures": {"overlay": "testmod:blocks/ore_ardite"}}}}})")},
        {u"assets/testmod/textures/blocks/stone.png"_s, png(qm::test::filled(QColor(120, 120, 120)))},
        {u"assets/testmod/textures/blocks/ore_cobalt.png"_s, png(qm::test::filled(QColor(20, 40, 250)))},
        {u"assets/testmod/textures/blocks/ore_ardite.png"_s, png(qm::test::filled(QColor(250, 120, 20)))},
        // Forge's item variants, one per name, as Thermal Foundation's material.json writes them.
        {u"assets/thermalfoundation/blockstates/material.json"_s,
         json(R"({"forge_marker": 1, "defaults": {"transform": "forge:default-item", "model": "forge:item-layer"},
              "variants": {"dustiron": [{"textures": {"layer0": "thermalfoundation:items/material/dust_iron"}}],
              "ingotcopper": [{"textures": {"layer0": "thermalfoundation:items/material/ingot_copper"}}]}})")},
        {u"assets/thermalfoundation/textures/items/material/dust_iron.png"_s, png(texturePixels(12))},
        {u"assets/thermalfoundation/textures/items/material/ingot_copper.png"_s, png(texturePixels(13))},
        // Sub-models per variant in a folder named for the item (Immersive Engineering's metal/).
        {u"assets/immersiveengineering/models/item/ieItemBase.json"_s, json(R"({"parent": "item/generated"})")},
        {u"assets/immersiveengineering/models/item/metal/ingotCopper.json"_s,
         json(R"({"parent": "immersiveengineering:item/ieItemBase", "textures": {"layer0": "immersiveengineering:items/metal_ingotCopper"}})")},
        {u"assets/immersiveengineering/textures/items/metal_ingotCopper.png"_s, png(texturePixels(14))},
        // Mekanism's ore block: a property per variant, an inventory variant without textures of its own.
        {u"assets/mekanism/blockstates/OreBlock.json"_s,
         json(R"({"forge_marker": 1, "defaults": {"model": "cube_all"}, "variants": {"type": {
              "osmium": {"textures": {"all": "mekanism:blocks/OsmiumOre"}},
              "copper": {"textures": {"all": "mekanism:blocks/CopperOre"}}}, "inventory": [{}]}})")},
        {u"assets/mekanism/textures/blocks/OsmiumOre.png"_s, png(qm::test::filled(QColor(160, 180, 200)))},
        {u"assets/mekanism/textures/blocks/CopperOre.png"_s, png(qm::test::filled(QColor(200, 110, 60)))},
        // Metas by a numbered property.
        {u"assets/testmod/blockstates/plate.json"_s,
         json(R"({"forge_marker": 1, "defaults": {"model": "forge:item-layer"}, "variants": {"meta": {
              "0": {"textures": {"layer0": "testmod:items/plate_a"}}, "1": {"textures": {"layer0": "testmod:items/plate_b"}}}}})")},
        {u"assets/testmod/textures/items/plate_a.png"_s, png(texturePixels(15))},
        {u"assets/testmod/textures/items/plate_b.png"_s, png(texturePixels(16))},
    };
}

QImage frame(const QImage &image, int number)
{
    return image.copy(0, number * 16, 16, 16);
}

QImage argb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The colour at a point of a picture, against the colour expected, within the rounding of shading.
bool near(QRgb pixel, QColor expected, double light)
{
    auto close = [](int a, int b) { return std::abs(a - b) <= 3; };
    return qAlpha(pixel) == 255 && close(qRed(pixel), int(expected.red() * light))
           && close(qGreen(pixel), int(expected.green() * light)) && close(qBlue(pixel), int(expected.blue() * light));
}

// No file below the folder but the ones named.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    files.sort();
    return files;
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    PictureIndex m_index;
    QString m_pack;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // A launcher's folder with the client jar, and an instance a few levels below it.
        const QDir root(m_folder.path());
        QVERIFY(root.mkpath(u"launcher/versions/1.12.2"_s));
        QVERIFY(root.mkpath(u"launcher/instances/pack/mods"_s));
        m_pack = root.filePath(u"launcher/instances/pack"_s);
        QVERIFY(qm::test::writeJar(root.filePath(u"launcher/versions/1.12.2/1.12.2.jar"_s), vanillaEntries()));
        QVERIFY(qm::test::writeJar(m_pack + u"/mods/testmod-1.0.jar"_s, modEntries()));
        const QString client = findClientJar(m_pack);
        QCOMPARE(client, QFileInfo(root.filePath(u"launcher/versions/1.12.2/1.12.2.jar"_s)).absoluteFilePath());
        m_index = PictureIndex::build(packJars(m_pack, client));
        QCOMPARE(m_index.jars().size(), 2);
    }

    void clientJarIsFoundAboveThePack_data()
    {
        QTest::addColumn<QString>("jar");
        QTest::addColumn<QString>("pack");
        QTest::newRow("the game's launcher") << u"game/versions/1.12.2/1.12.2.jar"_s << u"game"_s;
        QTest::newRow("an instance below the launcher")
            << u"launcher/versions/1.12.2/1.12.2.jar"_s << u"launcher/instances/a/.minecraft"_s;
        QTest::newRow("MultiMC's libraries")
            << u"multimc/libraries/com/mojang/minecraft/1.12.2/minecraft-1.12.2-client.jar"_s
            << u"multimc/instances/b/.minecraft"_s;
        QTest::newRow("none") << QString() << u"lonely/instance"_s;
    }
    void clientJarIsFoundAboveThePack()
    {
        QFETCH(QString, jar);
        QFETCH(QString, pack);
        QTemporaryDir folder;
        const QDir root(folder.path());
        QVERIFY(root.mkpath(pack));
        if (!jar.isEmpty()) {
            QVERIFY(root.mkpath(QFileInfo(jar).path()));
            QVERIFY(qm::test::writeJar(root.filePath(jar), vanillaEntries()));
        }
        QCOMPARE(findClientJar(root.filePath(pack)), jar.isEmpty() ? QString() : QFileInfo(root.filePath(jar)).absoluteFilePath());
    }

    void flatPictures_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QImage>("expected");
        QTest::newRow("vanilla item/generated") << u"minecraft:apple"_s << u"Apple"_s << texturePixels(1, {16, 16}, true);
        QTest::newRow("vanilla item/handheld") << u"minecraft:iron_sword"_s << u"Iron Sword"_s
                                               << texturePixels(2, {16, 16}, true);
        QTest::newRow("two layers") << u"testmod:amulet"_s << u"Amulet"_s
                                    << qm::test::overlaid({texturePixels(5, {16, 16}, true), texturePixels(6, {16, 16}, true)});
        QTest::newRow("parent chain") << u"testmod:hammer"_s << u"Hammer"_s << texturePixels(7, {16, 16}, true);
        QTest::newRow("animated: first frame") << u"testmod:crystal"_s << u"Crystal"_s << frame(texturePixels(8, {16, 64}), 0);
        QTest::newRow("animated: the frame it starts with") << u"testmod:flame"_s << u"Flame"_s
                                                           << frame(texturePixels(9, {16, 48}), 2);
        QTest::newRow("meta 0: the item's model") << u"testmod:gem"_s << u"Gem"_s << texturePixels(10);
        QTest::newRow("meta by model name") << u"testmod:gem:2"_s << u"Ruby"_s << texturePixels(11);
        QTest::newRow("meta by display name (vanilla)") << u"minecraft:wool:1"_s << u"Orange Wool"_s << texturePixels(4);
        QTest::newRow("meta 0 by display name (vanilla)") << u"minecraft:wool"_s << u"White Wool"_s << texturePixels(3);
        QTest::newRow("Forge item variant by name") << u"thermalfoundation:material:128"_s << u"Copper Ingot"_s
                                                    << texturePixels(13);
        QTest::newRow("sub-model by name") << u"immersiveengineering:metal"_s << u"Copper Ingot"_s << texturePixels(14);
        QTest::newRow("numbered variant 0") << u"testmod:plate"_s << u"Plate"_s << texturePixels(15);
        QTest::newRow("numbered variant 1") << u"testmod:plate:1"_s << u"Other Plate"_s << texturePixels(16);
    }
    void flatPictures()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(QImage, expected);
        const PictureRef ref = m_index.find(id, name);
        QCOMPARE(ref.likeness, Likeness::Own);
        QCOMPARE(argb(m_index.draw(ref, 16)), argb(expected));
        // At 200 %: each pixel twice as wide and high, nothing smoothed.
        QCOMPARE(argb(m_index.draw(ref, 32)), qm::test::scaledUp(argb(expected), 2));
    }

    void blockPictures_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("top");
        QTest::addColumn<QColor>("side");
        QTest::newRow("cube_all") << u"testmod:marble"_s << u"Marble"_s << QColor(30, 60, 220) << QColor(30, 60, 220);
        QTest::newRow("cube_column: end above, side around") << u"minecraft:log"_s << u"Oak Wood"_s << QColor(200, 40, 40)
                                                             << QColor(40, 200, 40);
        QTest::newRow("overlay elements, Forge property variant") << u"testmod:ore:1"_s << u"Ardite Ore"_s
                                                                  << QColor(250, 120, 20) << QColor(250, 120, 20);
        QTest::newRow("property variant by name") << u"mekanism:oreblock"_s << u"Osmium Ore"_s << QColor(160, 180, 200)
                                                  << QColor(160, 180, 200);
        QTest::newRow("property variant by name, meta 2") << u"mekanism:oreblock:2"_s << u"Copper Ore"_s
                                                          << QColor(200, 110, 60) << QColor(200, 110, 60);
    }
    void blockPictures()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(QColor, top);
        QFETCH(QColor, side);
        const PictureRef ref = m_index.find(id, name);
        QCOMPARE(ref.likeness, Likeness::Own);
        const QImage picture = argb(m_index.draw(ref, 32));
        QCOMPARE(picture.size(), QSize(32, 32));
        // The middle of the top, of the left (north) side and of the right (west) side, each in its light.
        QVERIFY2(near(picture.pixel(16, 7), top, faceLight[0]), "top");
        QVERIFY2(near(picture.pixel(9, 19), side, faceLight[1]), "left side");
        QVERIFY2(near(picture.pixel(23, 19), side, faceLight[2]), "right side");
        for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
            QCOMPARE(qAlpha(picture.pixel(corner)), 0);
    }

    void baseItemPictureIsMarked()
    {
        // A meta the mod has no model for shows its base item's picture, with a mark in its corner.
        const PictureRef ref = m_index.find(u"testmod:gem:5", u"Sapphire");
        QCOMPARE(ref.likeness, Likeness::BaseItem);
        const QImage picture = argb(m_index.draw(ref, 32));
        const QImage base = qm::test::scaledUp(argb(texturePixels(10)), 2);
        int marked = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                if (x + y < 48) // away from the bottom right corner: the base picture as it is
                    QCOMPARE(picture.pixel(x, y), base.pixel(x, y));
                else if (picture.pixel(x, y) != base.pixel(x, y))
                    ++marked;
            }
        }
        QVERIFY(marked > 10);
    }

    void noPictureIsThePlaceholder_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("texture missing") << u"testmod:broken"_s << u"Broken"_s;
        QTest::newRow("unknown item") << u"othermod:thing"_s << u"Thing"_s;
        QTest::newRow("variant named like none") << u"thermalfoundation:material"_s << u"Pulverized Iron"_s;
        QTest::newRow("not an item ID") << u"ore:ingotIron"_s << u"Iron Ingot"_s;
        QTest::newRow("meta not a number") << u"minecraft:apple:x"_s << u"Apple"_s;
    }
    void noPictureIsThePlaceholder()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        const PictureRef ref = m_index.find(id, name);
        QCOMPARE(ref.likeness, Likeness::None);
        QCOMPARE(m_index.draw(ref, 16), placeholderPicture(16));
    }

    void storedIndexGivesTheSamePictures()
    {
        const QByteArray bytes = m_index.toBytes();
        const std::optional<PictureIndex> stored = PictureIndex::fromBytes(bytes);
        QVERIFY(stored);
        QCOMPARE(stored->jars(), m_index.jars());
        for (const auto &[id, name] : {std::pair(u"testmod:amulet"_s, u"Amulet"_s), {u"minecraft:wool:1"_s, u"Orange Wool"_s},
                                       {u"testmod:gem:5"_s, u"Sapphire"_s}, {u"testmod:ore:1"_s, u"Ardite Ore"_s}}) {
            QCOMPARE(stored->find(id, name), m_index.find(id, name));
            QCOMPARE(stored->draw(stored->find(id, name), 32), m_index.draw(m_index.find(id, name), 32));
        }
        // Damaged bytes give no index, whatever is damaged.
        QVERIFY(!PictureIndex::fromBytes(bytes.first(bytes.size() / 2)));
        QVERIFY(!PictureIndex::fromBytes(QByteArray("not an index")));
        QByteArray flipped = bytes;
        flipped[9] = char(0x7f); // the count of jars
        QVERIFY(!PictureIndex::fromBytes(flipped));
    }

    void damagedJarsGiveWhatTheyCan_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not a zip") << QByteArray(4096, 'x');
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("a zip's first half") << QByteArray();
        QTest::newRow("a zip with damaged entries") << QByteArray();
    }
    void damagedJarsGiveWhatTheyCan()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir folder;
        const QString pack = folder.filePath(u"pack"_s);
        QVERIFY(QDir().mkpath(pack + u"/mods"_s));
        // A good mod beside the damaged one.
        QVERIFY(qm::test::writeJar(pack + u"/mods/good.jar"_s, modEntries()));
        const QString damaged = pack + u"/mods/damaged.jar"_s;
        const QString tag = QString::fromUtf8(QTest::currentDataTag());
        if (tag.startsWith(u"a zip")) {
            JarEntries entries = {{u"assets/bad/models/item/thing.json"_s,
                                   json(R"({"parent": "item/generated", "textures": {"layer0": "bad:items/thing"}})")},
                                  {u"assets/bad/textures/items/thing.png"_s, png(texturePixels(20))}};
            QVERIFY(qm::test::writeJar(damaged, entries, 0));
            QFile file(damaged);
            QVERIFY(file.open(QIODevice::ReadOnly));
            bytes = file.readAll();
            file.close();
            if (tag.contains(u"half")) {
                bytes.truncate(bytes.size() / 2);
            } else {
                // The stored texture's pixels changed: its checksum no longer holds.
                const qsizetype at = bytes.indexOf(QByteArray("IDAT"));
                QVERIFY(at > 0);
                for (qsizetype i = at + 8; i < at + 24; ++i)
                    bytes[i] = char(bytes[i] ^ 0x5a);
            }
        }
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const QStringList before = filesBelow(folder.path());
        const PictureIndex index = PictureIndex::build(packJars(pack, {}));
        QCOMPARE(filesBelow(folder.path()), before);
        QCOMPARE(index.find(u"testmod:amulet", u"Amulet").likeness, Likeness::Own);
        QCOMPARE(index.find(u"bad:thing", u"Thing").likeness, Likeness::None);
    }

    void hostileJarsNeverStallOrWrite_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("an entry that inflates to 512 MiB") << 0;
        QTest::newRow("100,000 entries") << 1;
        QTest::newRow("names that climb out with ..") << 2;
    }
    void hostileJarsNeverStallOrWrite()
    {
        QFETCH(int, kind);
        QTemporaryDir folder;
        const QString pack = folder.filePath(u"pack"_s);
        QVERIFY(QDir().mkpath(pack + u"/mods"_s));
        JarEntries entries;
        if (kind == 0) {
            const QByteArray zeros(512 << 20, '\0');
            entries = {{u"assets/bomb/models/item/bomb.json"_s, zeros}, {u"assets/bomb/textures/items/bomb.png"_s, zeros}};
        } else if (kind == 1) {
            for (int i = 0; i < 100'000; ++i)
                entries.append({u"assets/many/models/item/m%1.json"_s.arg(i),
                                json(R"({"parent": "item/generated", "textures": {"layer0": "many:items/none"}})")});
        } else {
            entries = {{u"assets/../../escape/models/item/out.json"_s,
                        json(R"({"parent": "item/generated", "textures": {"layer0": "escape:items/out"}})")},
                       {u"../escape.png"_s, png(texturePixels(21))},
                       {u"assets/escape/textures/items/../../../../out.png"_s, png(texturePixels(22))},
                       {u"/assets/escape/textures/items/out.png"_s, png(texturePixels(23))}};
        }
        QVERIFY(qm::test::writeJar(pack + u"/mods/hostile.jar"_s, entries, kind == 0 ? 9 : 1));
        entries.clear();
        QVERIFY(qm::test::writeJar(pack + u"/mods/good.jar"_s, modEntries()));
        const QStringList before = filesBelow(folder.path());
        const PictureIndex index = PictureIndex::build(packJars(pack, {}));
        QCOMPARE(filesBelow(folder.path()), before);
        QCOMPARE(index.find(u"testmod:amulet", u"Amulet").likeness, Likeness::Own);
        QCOMPARE(index.find(u"bomb:bomb", u"Bomb").likeness, Likeness::None);
        QCOMPARE(index.find(u"escape:out", u"Out").likeness, Likeness::None);
    }

    void entryNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plain");
        QTest::newRow("asset") << u"assets/a/textures/items/b.png"_s << true;
        QTest::newRow("..") << u"assets/../b.png"_s << false;
        QTest::newRow(".") << u"assets/./b.png"_s << false;
        QTest::newRow("absolute") << u"/assets/b.png"_s << false;
        QTest::newRow("backslash") << u"assets\\b.png"_s << false;
        QTest::newRow("drive") << u"C:/b.png"_s << false;
        QTest::newRow("empty part") << u"assets//b.png"_s << false;
    }
    void entryNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, plain);
        QCOMPARE(isPlainEntryName(name), plain);
    }
};

QTEST_GUILESS_MAIN(TestPictures)
#include "tst_pictures.moc"
