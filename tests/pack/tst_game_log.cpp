// SPDX-License-Identifier: GPL-3.0-or-later
// What CraftTweaker 1.12 wrote into crafttweaker.log about the scripts, read back: each form of error as real
// logs write it, the passes of the loaders, and whole excerpts of real logs.
#include "pack/game_log.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_GameLog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void forms_data();
    void forms();
    void passes_data();
    void passes();
    void realLogs_data();
    void realLogs();
};

namespace {

// "FILE:LINE: message", or ": message" for an error that names no script.
QStringList shown(const qm::pack::GameLog &log)
{
    QStringList lines;
    for (const qm::pack::GameError &error : log.errors)
        lines.append(error.file.isEmpty() ? u": "_s + error.message
                                          : u"%1:%2: %3"_s.arg(error.file).arg(error.line).arg(error.message));
    return lines;
}

} // namespace

// One row per form, each line as a real log writes it.
void tst_GameLog::forms_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("the parser's error") << QByteArray(
        "[INITIALIZATION][CLIENT][ERROR] [crafttweaker | SIDE_CLIENT]: Error parsing "
        "thanksnomifactory.zs:11 -- : expected\n")
                                        << QStringList{u"scripts/thanksnomifactory.zs:11: : expected"_s};
    QTest::newRow("the compiler's error")
        << QByteArray("[INITIALIZATION][CLIENT][ERROR] dnavaritiatest1.zs:2 > Not a valid type\n")
        << QStringList{u"scripts/dnavaritiatest1.zs:2: Not a valid type"_s};
    QTest::newRow("the compiler's error below a folder, Windows' separator, in the preinit pass")
        << QByteArray("[PREINITIALIZATION][CLIENT][ERROR] Misc\\AdditionalMaterialList_0856040224.zs:14 > No such "
                      "member in mods.gregtech.material.MaterialBuilder: addFlags\n")
        << QStringList{u"scripts/Misc/AdditionalMaterialList_0856040224.zs:14: No such member in "
                       "mods.gregtech.material.MaterialBuilder: addFlags"_s};
    QTest::newRow("not a valid lvalue")
        << QByteArray("[INITIALIZATION][CLIENT][ERROR] NormalMod\\EnderIO_1437040224.zs:457 > not a valid lvalue\n")
        << QStringList{u"scripts/NormalMod/EnderIO_1437040224.zs:457: not a valid lvalue"_s};
    QTest::newRow("could not find")
        << QByteArray("[INITIALIZATION][CLIENT][ERROR] MultiBlockTweaker\\32001_GlassGardenJar_0803040224.zs:15 > "
                      "could not find package null\n")
        << QStringList{
               u"scripts/MultiBlockTweaker/32001_GlassGardenJar_0803040224.zs:15: could not find package null"_s};
    QTest::newRow("no such member") << QByteArray(
        "[INITIALIZATION][CLIENT][ERROR] stages.zs:3 > No such member: recipestages\n")
                                    << QStringList{u"scripts/stages.zs:3: No such member: recipestages"_s};
    QTest::newRow("no method matches")
        << QByteArray("[INITIALIZATION][CLIENT][ERROR] recipes.zs:9 > a method available but none matches the "
                      "parameters (minecraft.item.IItemStack, minecraft.item.IItemStack[][])\n")
        << QStringList{u"scripts/recipes.zs:9: a method available but none matches the parameters "
                       "(minecraft.item.IItemStack, minecraft.item.IItemStack[][])"_s};
    QTest::newRow("a bracket the game could not resolve")
        << QByteArray("[INITIALIZATION][CLIENT][ERROR] railcraft.zs:19: Could not resolve <computronics : "
                      "ticket_machine>\n")
        << QStringList{u"scripts/railcraft.zs:19: Could not resolve <computronics : ticket_machine>"_s};
    QTest::newRow("the same in the preinit pass, below a folder")
        << QByteArray("[PREINITIALIZATION][CLIENT][ERROR] creative_recipes\\07_creative_chance_pendant.zs:5: Could not "
                      "resolve <mysticalagriculture : crafting : 23>\n")
        << QStringList{u"scripts/creative_recipes/07_creative_chance_pendant.zs:5: Could not resolve "
                       "<mysticalagriculture : crafting : 23>"_s};
    QTest::newRow("the same on a dedicated server after its start, CR LF")
        << QByteArray("[SERVER_STARTED][SERVER][ERROR] ae2.zs:310: Could not resolve <wct : wct>\r\n")
        << QStringList{u"scripts/ae2.zs:310: Could not resolve <wct : wct>"_s};
    QTest::newRow("a runtime error: the line from the script's frame of the trace")
        << QByteArray("[INITIALIZATION][CLIENT][ERROR] [crafttweaker]: Error executing {[0:crafttweaker]: "
                      "building_gadgets.zs}: null\n"
                      "java.lang.NullPointerException\n"
                      "\tat java.util.Arrays.stream(Arrays.java:5004)\n"
                      "\tat gregtech.api.recipes.crafttweaker.CTRecipeBuilder.outputs(CTRecipeBuilder.java:90)\n"
                      "\tat Building_gadgets.__script__(building_gadgets.zs:46)\n"
                      "\tat __ZenMain__.run(Building_gadgets)\n"
                      "\tat crafttweaker.runtime.CrTTweaker.loadScript(CrTTweaker.java:240)\n")
        << QStringList{
               u"scripts/building_gadgets.zs:46: Error executing {[0:crafttweaker]: building_gadgets.zs}: null"_s};
    QTest::newRow("a runtime error of the gregtech loader, below a folder")
        << QByteArray("[PREINITIALIZATION][CLIENT][ERROR] [gregtech]: Error executing {[3:gregtech]: "
                      "Misc\\AdditionalMaterialList_0856040224.zs}: null\n"
                      "java.lang.NullPointerException\n"
                      "\tat Misc\\AdditionalMaterialList_0856040224.__script__(Misc\\AdditionalMaterialList_0856040224"
                      ".zs:14)\n"
                      "\tat __ZenMain__.run(Misc\\AdditionalMaterialList_0856040224)\n")
        << QStringList{u"scripts/Misc/AdditionalMaterialList_0856040224.zs:14: Error executing {[3:gregtech]: "
                       "Misc\\AdditionalMaterialList_0856040224.zs}: null"_s};
    QTest::newRow("a runtime error of the contenttweaker loader")
        << QByteArray("[PREINITIALIZATION][CLIENT][ERROR] [contenttweaker]: Error executing {[0:contenttweaker]: "
                      "magicstuff.zs}: null\n"
                      "java.lang.NullPointerException\n"
                      "\tat Magicstuff.__script__(magicstuff.zs:23)\n"
                      "\tat __ZenMain__.run(Magicstuff)\n")
        << QStringList{u"scripts/magicstuff.zs:23: Error executing {[0:contenttweaker]: magicstuff.zs}: null"_s};
    QTest::newRow("a runtime error with a negative priority and no script frame")
        << QByteArray("[INITIALIZATION][CLIENT][ERROR] [crafttweaker]: Error executing {[-9998:crafttweaker]: "
                      "JEICleanup.zs}: Invalid Ore Dictionary [dustEndSteel]: contains no items\n"
                      "java.lang.IllegalArgumentException: Invalid Ore Dictionary [dustEndSteel]: contains no items\n"
                      "\tat crafttweaker.mc1120.oredict.MCOreDictEntry.getFirstItem(MCOreDictEntry.java:61)\n")
        << QStringList{u"scripts/JEICleanup.zs:0: Error executing {[-9998:crafttweaker]: JEICleanup.zs}: Invalid Ore "
                       "Dictionary [dustEndSteel]: contains no items"_s};
    QTest::newRow("a verifier's dump belongs to its error")
        << QByteArray("[INITIALIZATION][CLIENT][ERROR] [crafttweaker]: Error executing {[0:crafttweaker]: "
                      "elevators.zs}: Bad type on operand stack\n"
                      "Exception Details:\n"
                      "  Location:\n"
                      "    Elevators.__script__()V @164: ifnonnull\n"
                      "  Reason:\n"
                      "    Type integer (current frame, stack[4]) is not assignable to reference type\n"
                      "\n"
                      "java.lang.VerifyError: Bad type on operand stack\n"
                      "\n"
                      "\tat __ZenMain__.run(Elevators)\n")
        << QStringList{u"scripts/elevators.zs:0: Error executing {[0:crafttweaker]: elevators.zs}: Bad type on operand "
                       "stack"_s};
    QTest::newRow("a reload's fatal error")
        << QByteArray("[SERVER_STARTED][SERVER][FATAL] [reloadable | SIDE_CLIENT]: Error executing "
                      "{[3000:crafttweaker|reloadable]: _init\\purge.zs}: loader constraint violation in interface "
                      "itable initialization for class\n")
        << QStringList{u"scripts/_init/purge.zs:0: Error executing {[3000:crafttweaker|reloadable]: _init\\purge.zs}: "
                       "loader constraint violation in interface itable initialization for class"_s};
    QTest::newRow("a script that could not be loaded")
        << QByteArray("[INITIALIZATION][CLIENT][ERROR] [crafttweaker | SIDE_CLIENT]: Error loading {[0:crafttweaker]: "
                      "broken.zs}: java.lang.ArrayIndexOutOfBoundsException: 1\n"
                      "java.lang.ArrayIndexOutOfBoundsException: 1\n"
                      "\tat stanhebben.zenscript.ZenTokener.next(ZenTokener.java:216)\n")
        << QStringList{u"scripts/broken.zs:0: Error loading {[0:crafttweaker]: broken.zs}: "
                       "java.lang.ArrayIndexOutOfBoundsException: 1"_s};
    QTest::newRow("a script that could not be read, from a zip")
        << QByteArray("[INITIALIZATION][CLIENT][ERROR] [crafttweaker | SIDE_CLIENT]: Could not load script "
                      "{[10:crafttweaker]: sub/a.zs at extra.zip}: Stream closed\n")
        << QStringList{u"scripts/sub/a.zs:0: Could not load script {[10:crafttweaker]: sub/a.zs at extra.zip}: "
                       "Stream closed"_s};
    QTest::newRow("a liquid asked for before it exists")
        << QByteArray("[INITIALIZATION][CLIENT][ERROR] Trying to access Ghost liquid before its ready: "
                      "<liquid:supercritical_steam>\n")
        << QStringList{u": Trying to access Ghost liquid before its ready: <liquid:supercritical_steam>"_s};
    QTest::newRow("a null in a shapeless recipe")
        << QByteArray("[POSTINITIALIZATION][CLIENT][ERROR] Null not allowed in shapeless recipes! Recipe for: "
                      "<libvulpes:hatch> not created!\n")
        << QStringList{u": Null not allowed in shapeless recipes! Recipe for: <libvulpes:hatch> not created!"_s};
    QTest::newRow("recipes of a null item")
        << QByteArray("[PREINITIALIZATION][CLIENT][ERROR] Cannot remove recipes for a null item!\n")
        << QStringList{u": Cannot remove recipes for a null item!"_s};
    QTest::newRow("GregTech's recipe conflict: three lines, one error")
        << QByteArray("[INITIALIZATION][CLIENT][ERROR] Recipe duplicate or conflict found in RecipeMap centrifuge and "
                      "was not added. See next lines for details.\n"
                      "[INITIALIZATION][CLIENT][ERROR] Attempted to add Recipe: centrifuge.recipeBuilder().inputs("
                      ".fluidInputs([<liquid:water> * 144]).outputs([<metaitem:dustTinyUranium><metaitem:"
                      "dustTinyPlutonium><metaitem:dustTinyBariu]).fluidOutputs([<liquid:krypton> * 1])....\n"
                      "[INITIALIZATION][CLIENT][ERROR] Which conflicts with: centrifuge.recipeBuilder().inputs("
                      ".fluidInputs([<liquid:water> * 144]).outputs([<metaitem:dustTinyUranium><metaitem:"
                      "dustTinyUranium235><metaitem:dustTinyCaesiu])....\n")
        << QStringList{
               u": Recipe duplicate or conflict found in RecipeMap centrifuge and was not added. See next lines "
               "for details."_s};
    QTest::newRow("a material part ContentTweaker could not find")
        << QByteArray("[PREINITIALIZATION][CLIENT][ERROR] Could not find part ToolHeadAxe for Copper\n")
        << QStringList{u": Could not find part ToolHeadAxe for Copper"_s};
    QTest::newRow("information, trace lines, warnings and a missing item's ghost are no errors")
        << QByteArray("[INITIALIZATION][CLIENT][INFO] [crafttweaker | SIDE_CLIENT]: Loading Script: {[0:crafttweaker]: "
                      "a.zs}\n"
                      "[PREINITIALIZATION][CLIENT][TRACE] [preinit | SIDE_CLIENT]: Skipping file "
                      "{[99:crafttweaker|reloadable]: Globals.zs} as we are currently loading with a different loader\n"
                      "[INITIALIZATION][CLIENT][WARNING] a.zs:1 > deprecated\n"
                      "[PREINITIALIZATION][CLIENT][INFO] Item <item:contenttweaker:blank_rune:0> has not been found, "
                      "trying to use a ghost representative. This message will only be printed once, all subsequent "
                      "missing items will be handled the same way.\n"
                      "\"<minecraft:stone>\",\"Stone\"\n"
                      "text [INITIALIZATION][CLIENT][ERROR] a.zs:1 > not at the start of the line\n")
        << QStringList{};
    QTest::newRow("lines without a prefix belong to the record above")
        << QByteArray("[PREINITIALIZATION][CLIENT][INFO] Thank you to the Patreon supporters below and others who make "
                      "CraftTweaker possible!\n"
                      "Hooley\n"
                      "BrÃ¸nsted\n"
                      "If you want to support the mod, checkout https://patreon.com/jaredlll08?s=crtmod\n"
                      "\n"
                      "[INITIALIZATION][CLIENT][ERROR] [crafttweaker]: Error executing {[0:crafttweaker]: "
                      "NormalMod\\Tweaker_1437040224.zs}: Invalid Ore Dictionary [dustEndSteel]: contains no items\n"
                      "java.lang.IllegalArgumentException: Invalid Ore Dictionary [dustEndSteel]: contains no items\n"
                      "a.zs:3 > looks like an error but is the exception's text\n"
                      "[INITIALIZATION][CLIENT][INFO] Adding heat registry for item.ingot_dawnstone\n"
                      "\n")
        << QStringList{u"scripts/NormalMod/Tweaker_1437040224.zs:0: Error executing {[0:crafttweaker]: "
                       "NormalMod\\Tweaker_1437040224.zs}: Invalid Ore Dictionary [dustEndSteel]: contains no items"_s};
}

void tst_GameLog::forms()
{
    QFETCH(QByteArray, log);
    QFETCH(QStringList, expected);
    const qm::pack::GameLog read = qm::pack::readGameLog(log);
    QCOMPARE(shown(read), expected);
    QVERIFY(!read.newerCraftTweaker);
}

// A loader's last pass is what counts; a script loaded again keeps its last errors only.
void tst_GameLog::passes_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QStringList>("expected");
    const QByteArray preinit = "[PREINITIALIZATION][CLIENT][INFO] Current loaders after merging: [[preinit]]\n"
                               "[PREINITIALIZATION][CLIENT][INFO] Loading scripts for loader with names [preinit]\n"
                               "[PREINITIALIZATION][CLIENT][INFO] [preinit | SIDE_CLIENT]: Loading Script: "
                               "{[0:preinit]: Textures.zs}\n"
                               "[PREINITIALIZATION][CLIENT][ERROR] Textures.zs:2 > Not a valid type\n"
                               "[PREINITIALIZATION][CLIENT][INFO] Completed script loading in: 199ms\n";
    const auto mainPass = [](const QByteArray &order, const QByteArray &inside) -> QByteArray {
        return "[INITIALIZATION][CLIENT][INFO] Loading scripts for loader with names [" + order
               + "]\n"
                 "[INITIALIZATION][CLIENT][INFO] [crafttweaker | SIDE_CLIENT]: Loading Script: {[0:crafttweaker]: "
                 "ae2.zs}\n"
               + inside + "[INITIALIZATION][CLIENT][INFO] Completed script loading in: 451ms\n";
    };
    const QByteArray resolve = "[INITIALIZATION][CLIENT][ERROR] ae2.zs:310: Could not resolve <wct : wct>\n";
    QTest::newRow("each loader's pass counts") << preinit + mainPass("crafttweaker | recipeevent", resolve)
                                               << QStringList{u"scripts/Textures.zs:2: Not a valid type"_s,
                                                              u"scripts/ae2.zs:310: Could not resolve <wct : wct>"_s};
    QTest::newRow("a clean last pass of a loader hides the errors of its earlier one")
        << preinit + mainPass("crafttweaker | recipeevent", resolve) + mainPass("recipeevent | crafttweaker", {})
        << QStringList{u"scripts/Textures.zs:2: Not a valid type"_s};
    QTest::newRow("errors of the last pass count however many came before")
        << mainPass("crafttweaker | recipeevent", {}) + mainPass("crafttweaker | recipeevent", resolve)
        << QStringList{u"scripts/ae2.zs:310: Could not resolve <wct : wct>"_s};
    QTest::newRow("what a pass queued fails after it, and goes with it")
        << mainPass("crafttweaker | recipeevent", {})
               + "[POSTINITIALIZATION][CLIENT][ERROR] Null not allowed in shapeless recipes! Recipe for: "
                 "<libvulpes:hatch> not created!\n"
               + mainPass("crafttweaker | recipeevent", {})
        << QStringList{};
    const QByteArray reload = "[SERVER_STARTED][SERVER][TRACE] [reloadable | SIDE_CLIENT]: Loading Script: "
                              "{[0:crafttweaker|reloadable]: ae2.zs}\n";
    QTest::newRow("a script reloaded: its errors of the start no longer count, the others' do")
        << preinit + mainPass("crafttweaker | recipeevent", resolve) + reload
        << QStringList{u"scripts/Textures.zs:2: Not a valid type"_s};
    QTest::newRow("a script reloaded with the same fault")
        << mainPass("crafttweaker | recipeevent", resolve) + reload
               + "[SERVER_STARTED][SERVER][ERROR] ae2.zs:310: Could not resolve <wct : wct>\n"
        << QStringList{u"scripts/ae2.zs:310: Could not resolve <wct : wct>"_s};
    QTest::newRow("a loader asked for again after it has run runs no pass")
        << mainPass("crafttweaker | recipeevent", resolve)
               + "[INITIALIZATION][CLIENT][INFO] Loading scripts for loader with names [crafttweaker | recipeevent]\n"
                 "[INITIALIZATION][CLIENT][INFO] Skipping loading for loader [crafttweaker | recipeevent] since it's "
                 "already been loaded\n"
        << QStringList{u"scripts/ae2.zs:310: Could not resolve <wct : wct>"_s};
    QTest::newRow("an older build's single pass")
        << QByteArray("[INITIALIZATION][CLIENT][INFO] Loading scripts\n"
                      "[INITIALIZATION][CLIENT][INFO] [crafttweaker | SIDE_CLIENT]: Loading Script: "
                      "{[0:crafttweaker]: 00_removed.zs}\n"
                      "[INITIALIZATION][CLIENT][ERROR] 00_removed.zs:4 > not a valid lvalue\n")
        << QStringList{u"scripts/00_removed.zs:4: not a valid lvalue"_s};
}

void tst_GameLog::passes()
{
    QFETCH(QByteArray, log);
    QFETCH(QStringList, expected);
    QCOMPARE(shown(qm::pack::readGameLog(log)), expected);
}

// Whole excerpts of real logs (tests/fixtures/gamelog/README.md says where each is from).
void tst_GameLog::realLogs_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("newer");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("four passes, a compiler and a parser error")
        << u"01_multiloader_pass_compile_and_parse_errors.log"_s << false
        << QStringList{u"scripts/dnavaritiatest1.zs:2: Not a valid type"_s,
                       u"scripts/thanksnomifactory.zs:11: : expected"_s};
    QTest::newRow("the gregtech pass: repeated compiler errors, a runtime error and its trace")
        << u"02_gregtech_loader_error_executing_stack.log"_s << false
        << QStringList{
               u"scripts/Misc/AdditionalMaterialList_0856040224.zs:162: No such member in mods.gregtech.material.MaterialBuilder: addFlags"_s,
               u"scripts/Misc/AdditionalMaterialList_0856040224.zs:162: any values not yet supported"_s,
               u"scripts/Misc/AdditionalMaterialList_0856040224.zs:162: any values not yet supported"_s,
               u"scripts/Misc/AdditionalMaterialList_0856040224.zs:162: any values not yet supported"_s,
               u"scripts/Misc/AdditionalMaterialList_0856040224.zs:172: No such member in mods.gregtech.material.MaterialBuilder: addFlags"_s,
               u"scripts/Misc/AdditionalMaterialList_0856040224.zs:172: any values not yet supported"_s,
               u"scripts/Misc/AdditionalMaterialList_0856040224.zs:172: any values not yet supported"_s,
               u"scripts/Misc/AdditionalMaterialList_0856040224.zs:172: any values not yet supported"_s,
               u"scripts/Misc/AdditionalMaterialList_0856040224.zs:14: Error executing {[3:gregtech]: Misc\\AdditionalMaterialList_0856040224.zs}: null"_s};
    QTest::newRow("errors that name no script among compiler errors; a recipe conflict is one error")
        << u"03_ghost_liquid_and_recipemap_conflict.log"_s << false
        << QStringList{
               u": Trying to access Ghost liquid before its ready: <liquid:supercritical_steam>"_s,
               u"scripts/MultiBlockTweaker/32001_GlassGardenJar_0803040224.zs:15: could not find package null"_s,
               u"scripts/MultiBlockTweaker/32001_GlassGardenJar_0803040224.zs:62: could not find A"_s,
               u"scripts/MultiBlockTweaker/32001_GlassGardenJar_0803040224.zs:62: not a valid lvalue"_s,
               u"scripts/MultiBlockTweaker/32001_GlassGardenJar_0803040224.zs:64: No such static member in crafttweaker.item.IIngredient: N"_s,
               u"scripts/MultiBlockTweaker/32001_GlassGardenJar_0803040224.zs:64: No such static member in crafttweaker.item.IIngredient: N"_s,
               u"scripts/MultiBlockTweaker/32001_GlassGardenJar_0803040224.zs:64: No such static member in crafttweaker.item.IIngredient: N"_s,
               u"scripts/MultiBlockTweaker/32001_GlassGardenJar_0803040224.zs:65: No such static member in crafttweaker.item.IIngredient: N"_s,
               u"scripts/MultiBlockTweaker/32001_GlassGardenJar_0803040224.zs:65: No such static member in crafttweaker.item.IIngredient: A"_s,
               u"scripts/MultiBlockTweaker/32001_GlassGardenJar_0803040224.zs:65: No such static member in crafttweaker.item.IIngredient: N"_s,
               u"scripts/MultiBlockTweaker/32001_GlassGardenJar_0803040224.zs:66: No such static member in crafttweaker.item.IIngredient: N"_s,
               u"scripts/MultiBlockTweaker/32001_GlassGardenJar_0803040224.zs:66: No such static member in crafttweaker.item.IIngredient: N"_s,
               u"scripts/MultiBlockTweaker/32001_GlassGardenJar_0803040224.zs:66: No such static member in crafttweaker.item.IIngredient: N"_s,
               u"scripts/MultiBlockTweaker/32002_FissionReactor_0823040224.zs:15: could not find package null"_s,
               u"scripts/MultiBlockTweaker/32002_FissionReactor_0823040224.zs:45: could not find A"_s,
               u"scripts/MultiBlockTweaker/32002_FissionReactor_0823040224.zs:45: not a valid lvalue"_s,
               u"scripts/MultiBlockTweaker/32002_FissionReactor_0823040224.zs:47: No such static member in crafttweaker.item.IIngredient: N"_s,
               u"scripts/MultiBlockTweaker/32002_FissionReactor_0823040224.zs:47: No such static member in crafttweaker.item.IIngredient: N"_s,
               u"scripts/MultiBlockTweaker/32002_FissionReactor_0823040224.zs:47: No such static member in crafttweaker.item.IIngredient: N"_s,
               u"scripts/MultiBlockTweaker/32002_FissionReactor_0823040224.zs:48: No such static member in crafttweaker.item.IIngredient: N"_s,
               u"scripts/MultiBlockTweaker/32002_FissionReactor_0823040224.zs:48: No such static member in crafttweaker.item.IIngredient: A"_s,
               u"scripts/MultiBlockTweaker/32002_FissionReactor_0823040224.zs:48: No such static member in crafttweaker.item.IIngredient: N"_s,
               u"scripts/MultiBlockTweaker/32002_FissionReactor_0823040224.zs:49: No such static member in crafttweaker.item.IIngredient: N"_s,
               u"scripts/MultiBlockTweaker/32002_FissionReactor_0823040224.zs:49: No such static member in crafttweaker.item.IIngredient: N"_s,
               u"scripts/MultiBlockTweaker/32002_FissionReactor_0823040224.zs:49: No such static member in crafttweaker.item.IIngredient: N"_s,
               u": Trying to access Ghost liquid before its ready: <liquid:supercritical_steam>"_s,
               u": Trying to access Ghost liquid before its ready: <liquid:thorium_fuel_depleted>"_s,
               u": Trying to access Ghost liquid before its ready: <liquid:supercritical_steam>"_s,
               u": Trying to access Ghost liquid before its ready: <liquid:thorium_fuel_depleted>"_s,
               u": Trying to access Ghost liquid before its ready: <liquid:uranium_fuel>"_s,
               u": Trying to access Ghost liquid before its ready: <liquid:supercritical_steam>"_s,
               u": Trying to access Ghost liquid before its ready: <liquid:uranium_fuel_depleted>"_s,
               u": Trying to access Ghost liquid before its ready: <liquid:uranium_fuel>"_s,
               u": Trying to access Ghost liquid before its ready: <liquid:supercritical_steam>"_s,
               u": Trying to access Ghost liquid before its ready: <liquid:uranium_fuel_depleted>"_s,
               u": Trying to access Ghost liquid before its ready: <liquid:mox_fuel>"_s,
               u": Trying to access Ghost liquid before its ready: <liquid:supercritical_steam>"_s,
               u": Trying to access Ghost liquid before its ready: <liquid:mox_fuel_depleted>"_s,
               u": Recipe duplicate or conflict found in RecipeMap fission_reactor and was not added. See next lines for details."_s,
               u": Trying to access Ghost liquid before its ready: <liquid:mox_fuel>"_s,
               u": Trying to access Ghost liquid before its ready: <liquid:supercritical_steam>"_s,
               u": Trying to access Ghost liquid before its ready: <liquid:mox_fuel_depleted>"_s,
               u": Recipe duplicate or conflict found in RecipeMap fission_reactor and was not added. See next lines for details."_s,
               u": Trying to access Ghost liquid before its ready: <liquid:thorium_fuel_depleted>"_s,
               u": Trying to access Ghost liquid before its ready: <liquid:uranium_fuel_depleted>"_s,
               u": Recipe duplicate or conflict found in RecipeMap centrifuge and was not added. See next lines for details."_s};
    QTest::newRow("runtime errors with a message, the lines from their traces")
        << u"04_error_executing_with_message_then_more_errors.log"_s << false
        << QStringList{
               u"scripts/NormalMod/EnderIO_1437040224.zs:485: No such static member in crafttweaker.item.IIngredient: N"_s,
               u"scripts/NormalMod/EnderIO_1437040224.zs:485: No such static member in crafttweaker.item.IIngredient: A"_s,
               u"scripts/NormalMod/EnderIO_1437040224.zs:485: No such static member in crafttweaker.item.IIngredient: N"_s,
               u"scripts/NormalMod/EnderIO_1437040224.zs:486: No such static member in crafttweaker.item.IIngredient: B"_s,
               u"scripts/NormalMod/EnderIO_1437040224.zs:486: No such static member in crafttweaker.item.IIngredient: N"_s,
               u"scripts/NormalMod/EnderIO_1437040224.zs:486: No such static member in crafttweaker.item.IIngredient: B"_s,
               u"scripts/NormalMod/EnderIO_1437040224.zs:487: No such static member in crafttweaker.item.IIngredient: N"_s,
               u"scripts/NormalMod/EnderIO_1437040224.zs:487: No such static member in crafttweaker.item.IIngredient: B"_s,
               u"scripts/NormalMod/EnderIO_1437040224.zs:487: No such static member in crafttweaker.item.IIngredient: N"_s,
               u"scripts/NormalMod/EnderIO_1437040224.zs:42: Error executing {[0:crafttweaker]: NormalMod\\EnderIO_1437040224.zs}: Invalid Ore Dictionary [dustPulsatingIronTiny]: contains no items"_s,
               u"scripts/NormalMod/EnderStorage_1509040224.zs:2: could not find package null"_s,
               u"scripts/NormalMod/GregTech_1437040224.zs:2: could not find package null"_s,
               u"scripts/NormalMod/PackagedAuto_1452040224.zs:2: could not find package null"_s,
               u"scripts/NormalMod/Tweaker_1437040224.zs:2: could not find package null"_s,
               u"scripts/NormalMod/Tweaker_1437040224.zs:21: Error executing {[0:crafttweaker]: NormalMod\\Tweaker_1437040224.zs}: Invalid Ore Dictionary [dustEndSteel]: contains no items"_s};
    QTest::newRow("brackets not resolved, a null pointer, a verifier's error without a script frame")
        << u"05_could_not_resolve_npe_and_verifyerror_head.log"_s << false
        << QStringList{
               u"scripts/ae2.zs:310: Could not resolve <wct : wct>"_s,
               u"scripts/ae2.zs:317: Could not resolve <wct : wct_creative>"_s,
               u"scripts/ae2.zs:318: Could not resolve <wct : wct>"_s,
               u"scripts/ae2.zs:503: Could not resolve <wct : magnet_card>"_s,
               u"scripts/ae2.zs:1001: Could not resolve <ae2wtlib : infinity_booster_card>"_s,
               u"scripts/building_gadgets.zs:4: Could not resolve <buildinggadgets : buildingtool>"_s,
               u"scripts/building_gadgets.zs:12: Could not resolve <buildinggadgets : exchangertool>"_s,
               u"scripts/building_gadgets.zs:20: Could not resolve <buildinggadgets : copypastetool>"_s,
               u"scripts/building_gadgets.zs:28: Could not resolve <buildinggadgets : templatemanager>"_s,
               u"scripts/building_gadgets.zs:36: Could not resolve <buildinggadgets : destructiontool>"_s,
               u"scripts/building_gadgets.zs:49: Could not resolve <buildinggadgets : constructionpaste>"_s,
               u"scripts/building_gadgets.zs:56: Could not resolve <buildinggadgets : constructionpastecontainer>"_s,
               u"scripts/building_gadgets.zs:64: Could not resolve <buildinggadgets : constructionpastecontainert2>"_s,
               u"scripts/building_gadgets.zs:66: Could not resolve <buildinggadgets : constructionpastecontainer>"_s,
               u"scripts/building_gadgets.zs:72: Could not resolve <buildinggadgets : constructionpastecontainert3>"_s,
               u"scripts/building_gadgets.zs:74: Could not resolve <buildinggadgets : constructionpastecontainert2>"_s,
               u"scripts/building_gadgets.zs:80: Could not resolve <buildinggadgets : constructionpastecontainercreative>"_s,
               u"scripts/building_gadgets.zs:82: Could not resolve <buildinggadgets : constructionpastecontainert3>"_s,
               u"scripts/building_gadgets.zs:46: Error executing {[0:crafttweaker]: building_gadgets.zs}: null"_s,
               u"scripts/elevators.zs:29: Could not resolve <elevatorid : elevator_gray>"_s,
               u"scripts/elevators.zs:39: Could not resolve <elevatorid : elevator_gray>"_s,
               u"scripts/elevators.zs:65: Could not resolve <elevatorid : elevator_white>"_s,
               u"scripts/elevators.zs:66: Could not resolve <elevatorid : elevator_orange>"_s,
               u"scripts/elevators.zs:0: Error executing {[0:crafttweaker]: elevators.zs}: Bad type on operand stack"_s};
    QTest::newRow("the end of a verifier's dump, then more errors")
        << u"06_verifyerror_tail_then_more_errors.log"_s << false
        << QStringList{u"scripts/open_glider.zs:4: Could not resolve <openglider : hang_glider_part>"_s,
                       u"scripts/open_glider.zs:12: Could not resolve <openglider : hang_glider_part : 1>"_s,
                       u"scripts/open_glider.zs:20: Could not resolve <openglider : hang_glider_part : 2>"_s,
                       u"scripts/open_glider.zs:28: Could not resolve <openglider : hang_glider_basic>"_s,
                       u"scripts/open_glider.zs:30: Could not resolve <openglider : hang_glider_part>"_s,
                       u"scripts/open_glider.zs:30: Could not resolve <openglider : hang_glider_part : 2>"_s,
                       u"scripts/open_glider.zs:30: Could not resolve <openglider : hang_glider_part : 1>"_s,
                       u"scripts/open_glider.zs:36: Could not resolve <openglider : hang_glider_advanced>"_s,
                       u"scripts/open_glider.zs:38: Could not resolve <openglider : hang_glider_part>"_s,
                       u"scripts/open_glider.zs:38: Could not resolve <openglider : hang_glider_basic>"_s,
                       u"scripts/open_glider.zs:38: Could not resolve <openglider : hang_glider_part : 1>"_s,
                       u"scripts/torchmaster.zs:4: Could not resolve <torchmaster : mega_torch>"_s,
                       u"scripts/torchmaster.zs:12: Could not resolve <torchmaster : terrain_lighter>"_s,
                       u"scripts/torchmaster.zs:20: Could not resolve <torchmaster : dread_lamp>"_s,
                       u"scripts/torchmaster.zs:28: Could not resolve <torchmaster : feral_flare_lantern>"_s,
                       u"scripts/torchmaster.zs:39: Could not resolve <torchmaster : frozen_pearl>"_s,
                       u"scripts/torchmaster.zs:36: Error executing {[0:crafttweaker]: torchmaster.zs}: null"_s};
    QTest::newRow("the contenttweaker pass: null items, a runtime error")
        << u"07_contenttweaker_null_item_error_executing.log"_s << false
        << QStringList{u"scripts/magicstuff.zs:20: Could not resolve <contenttweaker : warding_rune>"_s,
                       u"scripts/magicstuff.zs:20: Could not resolve <contenttweaker : death_rune>"_s,
                       u"scripts/magicstuff.zs:20: Could not resolve <contenttweaker : energy_rune>"_s,
                       u"scripts/magicstuff.zs:20: Could not resolve <contenttweaker : time_rune>"_s,
                       u"scripts/magicstuff.zs:20: Could not resolve <contenttweaker : aether_rune>"_s,
                       u"scripts/magicstuff.zs:20: Could not resolve <contenttweaker : nether_rune>"_s,
                       u"scripts/magicstuff.zs:23: Could not resolve <contenttweaker : barrier_spell>"_s,
                       u"scripts/magicstuff.zs:23: Could not resolve <contenttweaker : plague_rune>"_s,
                       u"scripts/magicstuff.zs:23: Could not resolve <contenttweaker : arcane_rune>"_s,
                       u"scripts/magicstuff.zs:23: Could not resolve <iceandfire : manuscript>"_s,
                       u"scripts/magicstuff.zs:23: Could not resolve <contenttweaker : warding_rune>"_s,
                       u"scripts/magicstuff.zs:23: Could not resolve <contenttweaker : creation_rune>"_s,
                       u": Cannot remove recipes for a null item!"_s,
                       u": Cannot remove recipes for a null item!"_s,
                       u"scripts/magicstuff.zs:23: Error executing {[0:contenttweaker]: magicstuff.zs}: null"_s};
    QTest::newRow("a dedicated server's preinit pass with preprocessors: no errors")
        << u"08_preprocessors_and_negative_priorities.log"_s << false << QStringList{};
    QTest::newRow("ZenUtils' trace level and reloadable tags: no errors")
        << u"09_zenutils_trace_level_reloadable_tags.log"_s << false << QStringList{};
    QTest::newRow("an older build's single pass: no errors")
        << u"10_old_build_single_pass_no_loaders.log"_s << false << QStringList{};
    QTest::newRow("CraftTweaker for 1.16") << u"11_ct7_1165_repeated_reloads.log"_s << true << QStringList{};
    QTest::newRow("CraftTweaker for 1.18 with a script error")
        << u"12_ct9_1182_scripts_invalid_then_reload.log"_s << true << QStringList{};
    QTest::newRow("CraftTweaker for 1.20") << u"13_ct14_1201_reload_markers.log"_s << true << QStringList{};
    QTest::newRow("empty lines inside a pass: no errors")
        << u"14_blank_lines_inside_info_output.log"_s << false << QStringList{};
    QTest::newRow("a pack without scripts, more loaders")
        << u"15_empty_scripts_custom_loaders.log"_s << false << QStringList{};
}

void tst_GameLog::realLogs()
{
    QFETCH(QString, file);
    QFETCH(bool, newer);
    QFETCH(QStringList, expected);
    QFile fixture(QStringLiteral(QUILLMERE_FIXTURES) + u"/gamelog/"_s + file);
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    const qm::pack::GameLog read = qm::pack::readGameLog(fixture.readAll());
    QCOMPARE(shown(read), expected);
    QCOMPARE(read.newerCraftTweaker, newer);
}

QTEST_APPLESS_MAIN(tst_GameLog)
#include "tst_game_log.moc"
