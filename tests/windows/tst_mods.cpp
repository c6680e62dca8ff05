// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripted_host.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace qm;
using namespace qm::test;

namespace {

const QString machineryImports = u"import mods.modularmachinery.RecipePrimer;\r\n"
                                 "import mods.modularmachinery.RecipeBuilder;\r\n"
                                 "import crafttweaker.item.IItemStack;\r\n"
                                 "import crafttweaker.item.IIngredient;\r\n"
                                 "import crafttweaker.oredict.IOreDictEntry;\r\n"
                                 "import crafttweaker.data.IData;\r\n"
                                 "import crafttweaker.liquid.ILiquidStack;\r\n"_s;

const QString ae2Imports = u"import mods.appliedenergistics2.Cannon;\r\n"
                           "import mods.appliedenergistics2.Grinder;\r\n"
                           "import mods.appliedenergistics2.Inscriber;\r\n"_s;

void addColumns()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("exports");
}

// Opens the window from the main window and plays the steps in it: "控件=text" types into a control,
// "控件?text" checks a control's text, a bare name clicks that button. Each export window that opens
// writes the payload to a file of its own; every file's bytes must be the next of the expected exports.
void playAndCompare(const QString &mainButton, const QString &windowId)
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, exports);
    Run run;
    run.host.expect(windowId, [&](FormInstance &window) {
        for (const QString &step : steps) {
            const qsizetype at = step.indexOf(QRegularExpression(u"[=?]"_s));
            const QString control = step.left(at);
            if (at < 0)
                window.click(step);
            else if (step[at] == u'=')
                window.setText(control, step.mid(at + 1));
            else
                QCOMPARE(window.text(control), step.mid(at + 1));
        }
    });
    for (qsizetype i = 0; i < exports.size(); ++i) {
        run.host.expect(u"ExportWindow"_s, [&, i](FormInstance &window) {
            window.setText(u"编辑框4", run.path(u"export%1"_s.arg(i)));
            window.click(u"添加一个配方2");
        });
    }
    run.main.click(mainButton);
    QCOMPARE(run.host.unexpected, QStringList());
    QCOMPARE(run.host.pending(), QStringList());
    for (qsizetype i = 0; i < exports.size(); ++i) {
        QVERIFY(QFile::exists(run.path(u"export%1.zs"_s.arg(i))));
        QCOMPARE(fileBytes(run.path(u"export%1.zs"_s.arg(i))), exports[i].toUtf8());
    }
    QCOMPARE(run.session.state.ExportPayload, exports.value(exports.size() - 1).toUtf8());
}

} // namespace

class tst_Mods : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void modularMachinery_data();
    void modularMachinery();
    void exNihilo_data();
    void exNihilo();
    void ae2_data();
    void ae2();
    void inWorldCrafting_data();
    void inWorldCrafting();
};

void tst_Mods::modularMachinery_data()
{
    addColumns();
    QTest::newRow("export right after opening: the suffix stays in the recipe-number box")
        << QStringList{u"编辑框1?"_s + machineryImports, u"修改工作台配方7"_s, u"编辑框2?42"_s}
        << QStringList{machineryImports + u"craft.build();"_s};
    QTest::newRow("complete script") << QStringList{u"编辑框4=smelter"_s,
                                                    u"编辑框6=40"_s,
                                                    u"编辑框2=alloy1"_s,
                                                    u"修改工作台配方6"_s,
                                                    u"组合框1=输入"_s,
                                                    u"编辑框3=20"_s,
                                                    u"修改工作台配方2"_s,
                                                    u"编辑框5=minecraft:iron_ingot"_s,
                                                    u"编辑框8=2"_s,
                                                    u"修改工作台配方1"_s,
                                                    u"编辑框7=minecraft:gold_ingot"_s,
                                                    u"修改工作台配方3"_s,
                                                    u"修改工作台配方7"_s,
                                                    u"编辑框2?alloy142"_s}
                                     << QStringList{u"import mods.modularmachinery.RecipePrimer;\r\n"
                                                    "import mods.modularmachinery.RecipeBuilder;\r\n"
                                                    "import crafttweaker.item.IItemStack;\r\n"
                                                    "import crafttweaker.item.IIngredient;\r\n"
                                                    "import crafttweaker.oredict.IOreDictEntry;\r\n"
                                                    "import crafttweaker.data.IData;\r\n"
                                                    "import crafttweaker.liquid.ILiquidStack;\r\n"
                                                    "val craft = RecipeBuilder.newBuilder('alloy1','smelter',40);\r\n"
                                                    "craft.addEnergyPerTickInput(20);\r\n"
                                                    "craft.addItemInput(<minecraft:iron_ingot>*2).setChance(1);\r\n"
                                                    "craft.addItemOutput(<minecraft:gold_ingot>*1);\r\n"
                                                    "craft.build();"_s};
    QTest::newRow("energy: output, input, untouched texts and one that matches no item")
        << QStringList{u"编辑框3=5"_s,      u"修改工作台配方2"_s, u"组合框1=输出"_s,   u"修改工作台配方2"_s,
                       u"组合框1=输入"_s,   u"修改工作台配方2"_s, u"组合框1=输入 "_s,  u"修改工作台配方2"_s,
                       u"组合框1=Output"_s, u"修改工作台配方2"_s, u"修改工作台配方7"_s}
        << QStringList{machineryImports
                       + u"craft.addEnergyPerTickOutput(5);\r\ncraft.addEnergyPerTickInput(5);\r\ncraft.build();"_s};
    // The recipe's start with its boxes empty is not written: the game would not read "newBuilder('','',)".
    QTest::newRow("fluids, chance, empty boxes")
        << QStringList{u"修改工作台配方6"_s, u"编辑框13=water"_s,  u"编辑框11=1000"_s,   u"修改工作台配方5"_s,
                       u"编辑框12=lava"_s,   u"编辑框10=250"_s,    u"修改工作台配方4"_s, u"编辑框5=minecraft:coal"_s,
                       u"编辑框14=0.5"_s,    u"修改工作台配方1"_s, u"修改工作台配方7"_s}
        << QStringList{machineryImports
                       + u"craft.addFluidInput(<liquid:water>*1000);\r\n"
                         "craft.addFluidOutput(<liquid:lava>*250);\r\n"
                         "craft.addItemInput(<minecraft:coal>*1).setChance(0.5);\r\n"
                         "craft.build();"_s};
    QTest::newRow("names escaped, brackets typed around ids taken off, a chance and counts as numbers")
        << QStringList{u"编辑框2=it's \"x\""_s,
                       u"编辑框4=C:\\path\\to\\x"_s,
                       u"编辑框6=40"_s,
                       u"修改工作台配方6"_s,
                       u"编辑框5=<ore:ingotIron>"_s,
                       u"编辑框8=3"_s,
                       u"编辑框14=0.75"_s,
                       u"修改工作台配方1"_s,
                       u"编辑框13=<liquid:water>"_s,
                       u"修改工作台配方5"_s,
                       u"编辑框12=<lava>"_s,
                       u"修改工作台配方4"_s,
                       u"编辑框7=<minecraft:gold_ingot>"_s,
                       u"编辑框9=2 "_s,
                       u"修改工作台配方3"_s,
                       u"修改工作台配方7"_s}
        << QStringList{machineryImports
                       + u"val craft = RecipeBuilder.newBuilder('it\\'s \\\"x\\\"','C:\\\\path\\\\to\\\\x',40);\r\n"
                         "craft.addItemInput(<ore:ingotIron>*3).setChance(0.75);\r\n"
                         "craft.addFluidInput(<liquid:water>*1);\r\n"
                         "craft.addFluidOutput(<liquid:lava>*1);\r\n"
                         "craft.addItemOutput(<minecraft:gold_ingot>*2 );\r\n"
                         "craft.build();"_s};
    QTest::newRow("numbers that are none write nothing")
        << QStringList{u"编辑框6=4 0"_s, u"修改工作台配方6"_s, u"编辑框3=20rf"_s, u"组合框1=输入"_s, u"修改工作台配方2"_s,
                       u"编辑框5=minecraft:coal"_s, u"编辑框14=.5"_s, u"修改工作台配方1"_s, u"编辑框7=minecraft:coal"_s,
                       u"编辑框9=-1"_s, u"修改工作台配方3"_s, u"修改工作台配方7"_s}
        << QStringList{machineryImports + u"craft.build();"_s};
    QTest::newRow("clear keeps only the imports, also after typing into the box")
        << QStringList{u"修改工作台配方6"_s, u"编辑框1=typed"_s, u"修改工作台配方8"_s, u"编辑框1?"_s + machineryImports,
                       u"修改工作台配方7"_s}
        << QStringList{machineryImports + u"craft.build();"_s};
    QTest::newRow("two exports in a row: the whole box again, the payload replaced")
        << QStringList{u"编辑框2=r"_s,       u"编辑框4=m"_s,      u"编辑框6=1"_s,       u"修改工作台配方6"_s,
                       u"修改工作台配方7"_s, u"编辑框2?r42"_s,    u"修改工作台配方7"_s, u"编辑框2?r4218468"_s,
                       u"修改工作台配方6"_s, u"修改工作台配方7"_s}
        << QStringList{machineryImports + u"val craft = RecipeBuilder.newBuilder('r','m',1);\r\ncraft.build();"_s,
                       machineryImports
                           + u"val craft = RecipeBuilder.newBuilder('r','m',1);\r\ncraft.build();craft.build();"_s,
                       machineryImports
                           + u"val craft = RecipeBuilder.newBuilder('r','m',1);\r\ncraft.build();craft.build();"
                             "val craft = RecipeBuilder.newBuilder('r4218468','m',1);\r\ncraft.build();"_s};
}

void tst_Mods::modularMachinery()
{
    playAndCompare(u"修改工作台配方3"_s, u"ModularMachineryWindow"_s);
}

void tst_Mods::exNihilo_data()
{
    addColumns();
    QTest::newRow("export right after opening")
        << QStringList{u"修改工作台配方2"_s} << QStringList{u"import mods.exnihilocreatio.Sieve;\r\n"_s};
    QTest::newRow("heat and sieve") << QStringList{u"a=minecraft:torch"_s,
                                                   u"a1=4"_s,
                                                   u"修改工作台配方7"_s,
                                                   u"组合框1=IronMesh"_s,
                                                   u"a5=minecraft:gravel"_s,
                                                   u"a6=minecraft:flint"_s,
                                                   u"a7=0.25"_s,
                                                   u"修改工作台配方1"_s,
                                                   u"修改工作台配方2"_s}
                                    << QStringList{
                                           u"import mods.exnihilocreatio.Sieve;\r\n"
                                           "mods.exnihilocreatio.Heat.addRecipe(<minecraft:torch>,4);\r\n"
                                           "Sieve.addIronMeshRecipe(<minecraft:gravel>,<minecraft:flint>,0.25);\r\n"_s};
    // A mesh typed by hand that is none of the items would name no method: it is not taken.
    QTest::newRow("every mesh, none and one typed by hand")
        << QStringList{u"a5=minecraft:gravel"_s,   u"a6=minecraft:flint"_s, u"a7=0.5"_s,
                       u"修改工作台配方1"_s,       u"组合框1=DiamondMesh"_s, u"修改工作台配方1"_s,
                       u"组合框1=FlintMesh"_s,     u"修改工作台配方1"_s,     u"组合框1=StringMesh"_s,
                       u"修改工作台配方1"_s,       u"组合框1=Gold Mesh"_s,   u"修改工作台配方1"_s,
                       u"组合框1=GoldMesh"_s,      u"修改工作台配方1"_s,     u"修改工作台配方2"_s}
        << QStringList{u"import mods.exnihilocreatio.Sieve;\r\n"
                       "Sieve.addRecipe(<minecraft:gravel>,<minecraft:flint>,0.5);\r\n"
                       "Sieve.addDiamondMeshRecipe(<minecraft:gravel>,<minecraft:flint>,0.5);\r\n"
                       "Sieve.addFlintMeshRecipe(<minecraft:gravel>,<minecraft:flint>,0.5);\r\n"
                       "Sieve.addStringMeshRecipe(<minecraft:gravel>,<minecraft:flint>,0.5);\r\n"_s};
    QTest::newRow("empty boxes write nothing")
        << QStringList{u"修改工作台配方7"_s, u"组合框1=IronMesh"_s, u"修改工作台配方1"_s, u"修改工作台配方2"_s}
        << QStringList{u"import mods.exnihilocreatio.Sieve;\r\n"_s};
    QTest::newRow("two exports in a row")
        << QStringList{u"a=minecraft:torch"_s, u"a1=4"_s, u"修改工作台配方7"_s, u"修改工作台配方2"_s, u"修改工作台配方2"_s}
        << QStringList{u"import mods.exnihilocreatio.Sieve;\r\n"
                       "mods.exnihilocreatio.Heat.addRecipe(<minecraft:torch>,4);\r\n"_s,
                       u"import mods.exnihilocreatio.Sieve;\r\n"
                       "mods.exnihilocreatio.Heat.addRecipe(<minecraft:torch>,4);\r\n"_s};
}

void tst_Mods::exNihilo()
{
    playAndCompare(u"修改工作台配方7"_s, u"ExNihiloWindow"_s);
}

void tst_Mods::ae2_data()
{
    addColumns();
    QTest::newRow("export right after opening") << QStringList{u"修改工作台配方7"_s} << QStringList{ae2Imports};
    QTest::newRow("inscriber add and remove, grinder remove, with real brackets")
        << QStringList{u"编辑框3=appliedenergistics2:material:16"_s,
                       u"编辑框6=minecraft:gold_ingot"_s,
                       u"编辑框5=appliedenergistics2:material:15"_s,
                       u"编辑框4=appliedenergistics2:material:20"_s,
                       u"修改工作台配方1"_s,
                       u"编辑框7=appliedenergistics2:material:17"_s,
                       u"修改工作台配方2"_s,
                       u"编辑框2=minecraft:egg"_s,
                       u"修改工作台配方4"_s,
                       u"修改工作台配方7"_s}
        << QStringList{u"import mods.appliedenergistics2.Cannon;\r\n"
                       "import mods.appliedenergistics2.Grinder;\r\n"
                       "import mods.appliedenergistics2.Inscriber;\r\n"
                       "Inscriber.addRecipe(<appliedenergistics2:material:16>,<minecraft:gold_ingot>,false,"
                       "<appliedenergistics2:material:15>,<appliedenergistics2:material:20>);\r\n"
                       "Inscriber.removeRecipe(<appliedenergistics2:material:17>);\r\n"
                       "Grinder.removeRecipe(<minecraft:egg>);\r\n"_s};
    // "<>" names nothing: nothing is written.
    QTest::newRow("empty boxes") << QStringList{u"修改工作台配方1"_s, u"修改工作台配方2"_s, u"修改工作台配方4"_s,
                                                u"修改工作台配方7"_s}
                                 << QStringList{ae2Imports};
    QTest::newRow("ids typed in brackets")
        << QStringList{u"编辑框7=<appliedenergistics2:material:17>"_s, u"修改工作台配方2"_s,
                       u"编辑框2=<<minecraft:egg>>"_s, u"修改工作台配方4"_s, u"修改工作台配方7"_s}
        << QStringList{ae2Imports + u"Inscriber.removeRecipe(<appliedenergistics2:material:17>);\r\n"_s};
    QTest::newRow("two exports in a row, the box edited between")
        << QStringList{u"修改工作台配方7"_s, u"编辑框1=x\r\n"_s, u"编辑框7=a:b"_s, u"修改工作台配方2"_s,
                       u"修改工作台配方7"_s}
        << QStringList{ae2Imports, u"x\r\nInscriber.removeRecipe(<a:b>);\r\n"_s};
}

void tst_Mods::ae2()
{
    playAndCompare(u"修改工作台配方8"_s, u"Ae2Window"_s);
}

void tst_Mods::inWorldCrafting_data()
{
    addColumns();
    QTest::newRow("export right after opening: an empty file")
        << QStringList{u"修改工作台配方7"_s} << QStringList{QString()};
    QTest::newRow("one of each, the divider between")
        << QStringList{u"编辑框1=water"_s,
                       u"编辑框2=minecraft:redstone"_s,
                       u"编辑框3=4"_s,
                       u"编辑框4=lava"_s,
                       u"修改工作台配方10"_s,
                       u"按钮1"_s,
                       u"编辑框9=minecraft:sand"_s,
                       u"编辑框8=water"_s,
                       u"组合框1=,true"_s,
                       u"编辑框6=minecraft:clay"_s,
                       u"修改工作台配方1"_s,
                       u"编辑框14=minecraft:log"_s,
                       u"编辑框12=1"_s,
                       u"编辑框15=40"_s,
                       u"编辑框13=minecraft:coal"_s,
                       u"修改工作台配方3"_s,
                       u"编辑框7=minecraft:cobblestone"_s,
                       u"编辑框10=minecraft:gravel"_s,
                       u"编辑框11=50"_s,
                       u"修改工作台配方2"_s,
                       u"修改工作台配方7"_s}
        << QStringList{u"mods.inworldcrafting.FluidToFluid.transform(<liquid:lava>, <liquid:water>, "
                       "[<minecraft:redstone> *4]);\r\n"
                       "mods.inworldcrafting.FluidToItem.transform(<minecraft:clay>, <liquid:water>, "
                       "[<minecraft:sand>],true);\r\n"
                       "mods.inworldcrafting.FireCrafting.addRecipe(<minecraft:coal>, <minecraft:log> *1,40);\r\n"
                       "mods.inworldcrafting.ExplosionCrafting.explodeItemRecipe(<minecraft:gravel>.firstItem, "
                       "<minecraft:cobblestone>,50);\r\n"_s};
    // Typed without its comma, "true" would follow the list directly, which the game does not read: not written.
    QTest::newRow("consume flag: untouched, false, typed without a comma")
        << QStringList{u"编辑框6=minecraft:clay"_s, u"编辑框8=water"_s,     u"编辑框9=minecraft:sand"_s,
                       u"修改工作台配方1"_s,       u"组合框1=,false"_s,    u"修改工作台配方1"_s,
                       u"组合框1=true"_s,          u"修改工作台配方1"_s,   u"修改工作台配方7"_s}
        << QStringList{u"mods.inworldcrafting.FluidToItem.transform(<minecraft:clay>, <liquid:water>, "
                       "[<minecraft:sand>]);\r\n"
                       "mods.inworldcrafting.FluidToItem.transform(<minecraft:clay>, <liquid:water>, "
                       "[<minecraft:sand>],false);\r\n"_s};
    QTest::newRow("empty boxes write nothing")
        << QStringList{u"修改工作台配方10"_s, u"修改工作台配方1"_s, u"修改工作台配方2"_s, u"修改工作台配方3"_s,
                       u"修改工作台配方7"_s}
        << QStringList{QString()};
    QTest::newRow("the divider does nothing; two exports in a row")
        << QStringList{u"编辑框13=minecraft:coal"_s, u"编辑框14=<minecraft:log>"_s, u"编辑框12=1"_s, u"编辑框15=40"_s,
                       u"修改工作台配方3"_s, u"按钮1"_s,
                       u"编辑框5?mods.inworldcrafting.FireCrafting.addRecipe(<minecraft:coal>, <minecraft:log> *1,"
                       "40);\r\n"_s,
                       u"修改工作台配方7"_s, u"修改工作台配方7"_s}
        << QStringList{u"mods.inworldcrafting.FireCrafting.addRecipe(<minecraft:coal>, <minecraft:log> *1,40);\r\n"_s,
                       u"mods.inworldcrafting.FireCrafting.addRecipe(<minecraft:coal>, <minecraft:log> *1,40);\r\n"_s};
}

void tst_Mods::inWorldCrafting()
{
    playAndCompare(u"修改工作台配方9"_s, u"InWorldCraftingWindow"_s);
}

QTEST_GUILESS_MAIN(tst_Mods)
#include "tst_mods.moc"
