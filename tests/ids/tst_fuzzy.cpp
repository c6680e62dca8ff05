// SPDX-License-Identifier: GPL-3.0-or-later
#include "ids/fuzzy.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace qm::ids;

namespace {

IdTable pack()
{
    IdTableBuilder ids;
    for (const auto &[id, name] : std::initializer_list<std::pair<const char16_t *, const char16_t *>>{
             {u"minecraft:stone", u"Stone"},
             {u"minecraft:stone:1", u"Granite"},
             {u"minecraft:cobblestone", u"Cobblestone"},
             {u"minecraft:stone_slab", u"Stone Slab"},
             {u"minecraft:redstone", u"Redstone"},
             {u"minecraft:iron_ingot", u"Iron Ingot"},
             {u"minecraft:gold_ingot", u"金锭"},
             {u"minecraft:stick", u"Stick"},
             {u"minecraft:sticky_piston", u"Sticky Piston"},
             {u"thermalfoundation:material:128", u"Copper Ingot"},
             {u"mekanism:ingot:1", u"Osmium Ingot"},
             {u"appliedenergistics2:material:24", u"Engineering Processor"},
         })
        ids.add(IdKind::Item, QString::fromUtf16(id), QString::fromUtf16(name));
    for (const char16_t *ore : {u"ingotIron", u"ingotCopper", u"stickWood"})
        ids.add(IdKind::Ore, QString::fromUtf16(ore));
    ids.add(IdKind::Fluid, u"water"_s, u"水"_s);
    ids.add(IdKind::Fluid, u"lava"_s, u"熔岩"_s);
    return ids.take();
}

} // namespace

class tst_Fuzzy : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void ranking_data();
    void ranking();
    void scoreRules_data();
    void scoreRules();
};

void tst_Fuzzy::ranking_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("best"); // the first matches, as many as listed

    const int item = int(BoxKind::Item), itemOrOre = int(BoxKind::ItemOrOre), fluid = int(BoxKind::Fluid);
    QTest::newRow("the name after the mod")
        << item << u"stone"_s << u"minecraft:stone, minecraft:stone:1, minecraft:stone_slab"_s;
    QTest::newRow("a whole name before a longer one")
        << item << u"stick"_s << u"minecraft:stick, minecraft:sticky_piston"_s;
    QTest::newRow("word starts after _") << item << u"ii"_s << u"minecraft:iron_ingot"_s;
    QTest::newRow("word starts after :") << item << u"mcstone"_s
                                         << u"minecraft:stone, minecraft:stone:1, minecraft:stone_slab"_s;
    QTest::newRow("two words") << item << u"stsl"_s << u"minecraft:stone_slab"_s;
    QTest::newRow("scattered") << item << u"rdst"_s << u"minecraft:redstone"_s;
    QTest::newRow("case does not matter")
        << item << u"MINECRAFT:STONE"_s << u"minecraft:stone, minecraft:stone:1, minecraft:stone_slab"_s;
    QTest::newRow("by display name") << item << u"granite"_s << u"minecraft:stone:1"_s;
    QTest::newRow("a space for the underscore") << item << u"iron ingot"_s << u"minecraft:iron_ingot"_s;
    QTest::newRow("display name before a mid-word ID match")
        << itemOrOre << u"copper"_s << u"thermalfoundation:material:128, ore:ingotCopper"_s;
    QTest::newRow("Chinese display name") << item << u"金锭"_s << u"minecraft:gold_ingot"_s;
    QTest::newRow("Chinese fluid name") << fluid << u"熔岩"_s << u"lava"_s;
    QTest::newRow("an item box offers no ore names")
        << item << u"ingot"_s << u"mekanism:ingot:1, minecraft:gold_ingot, minecraft:iron_ingot"_s;
    QTest::newRow("ore names start with their prefix")
        << itemOrOre << u"ingot"_s << u"ore:ingotIron, ore:ingotCopper, mekanism:ingot:1"_s;
    QTest::newRow("the prefix may be typed") << itemOrOre << u"ore:iron"_s << u"ore:ingotIron"_s;
    QTest::newRow("nothing matches") << itemOrOre << u"zzz"_s << QString();
    QTest::newRow("other kinds stay out") << fluid << u"stone"_s << QString();
}

void tst_Fuzzy::ranking()
{
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, best);
    const IdTable table = pack();
    const qsizetype listed = best.isEmpty() ? 3 : best.count(u',') + 1;
    QStringList first;
    for (const IdMatch &match : IdRanker(table).rank(BoxKind(box), typed, listed))
        first.append(completionText(table, match));
    QCOMPARE(first.join(u", "_s), best);
}

void tst_Fuzzy::scoreRules_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("higher");
    QTest::addColumn<QString>("lower");

    QTest::newRow("prefix over word start") << u"ing"_s << u"ingot"_s << u"gold_ingot"_s;
    QTest::newRow("word start over mid-word") << u"ing"_s << u"gold_ingot"_s << u"string"_s;
    QTest::newRow("run over scattered") << u"abc"_s << u"x_abc"_s << u"a_b_c"_s;
    QTest::newRow("camel case is a word start") << u"ic"_s << u"ingotCopper"_s << u"ingotscopper"_s;
    QTest::newRow("short gap over long gap") << u"ab"_s << u"a_xb"_s << u"a_xxxxxxb"_s;
}

void tst_Fuzzy::scoreRules()
{
    QFETCH(QString, typed);
    QFETCH(QString, higher);
    QFETCH(QString, lower);
    const std::optional<int> high = fuzzyScore(typed, higher);
    const std::optional<int> low = fuzzyScore(typed, lower);
    QVERIFY(high && low);
    QVERIFY2(*high > *low, qPrintable(u"%1 vs %2"_s.arg(*high).arg(*low)));
    QVERIFY(!fuzzyScore(QString(typed + u'q'), higher));
}

QTEST_GUILESS_MAIN(tst_Fuzzy)
#include "tst_fuzzy.moc"
