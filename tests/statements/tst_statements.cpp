// SPDX-License-Identifier: GPL-3.0-or-later
// The statements of scripts read back: where they stand, what they call once names are resolved, the catalog's
// method and overload, the form's values (every form of the catalog written, read back and written again to the
// same bytes), and a statement written over in place with every other byte of its file kept.
#include "fixture_files.h"
#include "method_samples.h"
#include "methods/catalog.h"
#include "mods/mod_windows.h"
#include "scripted_host.h"
#include "statements/catalog_match.h"
#include "statements/form_filling.h"
#include "statements/pack_statements.h"
#include "statements/replace.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace qm;
using namespace qm::statements;
using namespace qm::test;

// Script bytes are read into statements with their names resolved, matched against the built-in
// catalog, turned into a form's values and written out as text again; the tests check this path at
// its different stages. The early tests compare short text descriptions of what was read and
// found, the later ones drive a form's boxes and buttons through a scripted host and compare
// output or file bytes. Byte offsets of a found statement tie the stages together: they cut the
// original text for comparison and tell the form which bytes to replace, so they hold only for the
// exact bytes that were read.
Q_DECLARE_METATYPE(qm::methods::FormRef)

namespace {

// QStringLiteral takes only a literal, so the build has to define the macro as a quoted path. The
// scripts themselves are one level down, in "scripts".
const QString fixtureFolder = QStringLiteral(QUILLMERE_STATEMENT_FIXTURES) + u"/pack"_s;

// Opened without text mode, so CR LF endings reach the reader unchanged and byte offsets match the
// file. A missing fixture ends the whole run through qFatal, since the function is also called
// while test rows are built, where no single test could fail for it.
QByteArray fixture(const QString &name)
{
    QFile file(fixtureFolder + u"/scripts/"_s + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no fixture %s", qPrintable(name));
    return file.readAll();
}

// The result carries its own leading space so that callers can append it without asking whether it
// is empty. Loop is put before function whatever the nesting in the script: both flags give "
// [loop,function]", no flag gives an empty string.
QString placesText(Places places)
{
    QStringList parts;
    if (places.testFlag(Place::Loop))
        parts.append(u"loop"_s);
    if (places.testFlag(Place::Function))
        parts.append(u"function"_s);
    return parts.isEmpty() ? QString() : u" ["_s + parts.join(u',') + u']';
}

// "LINE: mod: method (form | raw: …) [loop]", and the head where it stands for something.
QString described(const Found &found)
{
    QString form = u"form"_s;
    // A statement with a step named in "twice" is described by that name and never handed to
    // fillingOf. Otherwise the order is: no filling gives "not in the form", a filling with raw
    // parameters lists them, and one without any keeps the word "form".
    if (!found.twice.isEmpty()) {
        form = u"twice: "_s + found.twice;
    } else if (const std::optional<Filling> filling = fillingOf(found, builtinMatcher())) {
        if (!filling->rawNames.isEmpty())
            form = u"raw: "_s + filling->rawNames.join(u", "_s);
    } else {
        form = u"not in the form"_s;
    }
    // The line number is filled in first, then the other four texts in one call. QString replaces
    // those in a single pass, so a percent sign inside a method's name or a raw parameter is not
    // taken for another placeholder.
    QString text = u"%1: %2: %3 (%4)%5"_s.arg(found.line)
                       .arg(found.form.mod->mod, found.form.method->action.en, form, placesText(found.places));
    // Only a statement that begins with a name standing for something else has a head. For "rh"
    // imported from JEI this adds " head rh = mods.jei.JEI.removeAndHide"; a plain
    // "recipes.remove" adds nothing.
    if (!found.head.isEmpty())
        text += u" head "_s + found.head + u" = "_s + found.headValue.text();
    return text;
}

// Lines come in the order the matcher returns the statements, and the tests compare the whole
// list, so a missing, extra or reordered statement fails them. Without globals, names declared in
// other scripts stay unresolved.
QStringList foundIn(const QByteArray &bytes, const Names &globals = {})
{
    QStringList lines;
    for (const Found &found : builtinMatcher().find(readScript(bytes, globals)))
        lines.append(described(found));
    return lines;
}

// The globals the fixture pack's scripts declare.
Names fixtureGlobals()
{
    // Read anew at each call. The names go into readScript for another file, which is how
    // "assembler" in gregtech/ae2.zs gets its recipe map although that script does not declare it.
    return readScript(fixture(u"gregtech/globals.zs"_s)).globals;
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in "_data" only builds the
// rows for the slot of the same name. A new pair must keep that naming, or its rows are never
// fetched.
class tst_Statements : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fixtures_data();
    void fixtures();
    void names_data();
    void names();
    void zenUtils();
    void aBuilderInAVariableOrAChain();
    void stepsCalledAgainJoined_data();
    void stepsCalledAgainJoined();
    void writtenBackAsRead_data();
    void writtenBackAsRead();
    void aBrokenPartLeavesNoTrace();
    void bytesOfParts();
    void overloads_data();
    void overloads();
    void everyFormReadsBack_data();
    void everyFormReadsBack();
    void valuesOfArguments_data();
    void valuesOfArguments();
    void replacedInPlace_data();
    void replacedInPlace();
    void changedOnDisk();
    void commentsInsideAreAskedAbout();
    void packFiles();
};

void tst_Statements::fixtures_data()
{
    // The expected lines are in the format of described(), so a change there has to be followed in
    // all these rows. Their leading numbers are line numbers in the fixture, and adding a line to
    // a fixture shifts them.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("aliases")
        << u"aliases.zs"_s
        << QStringList{
               u"8: jei: Remove recipes and hide (form) head rh = mods.jei.JEI.removeAndHide"_s,
               u"9: thermalexpansion: Add fill recipe (form) head Transposer = mods.thermalexpansion.Transposer"_s,
               u"10: crafttweaker: Remove recipes by output (form) head r = recipes"_s,
               u"11: crafttweaker: Add items (form) head plateIron = <ore:plateIron>"_s,
               u"12: crafttweaker: Add items (form) head oreDict.ingotSteel = <ore:ingotSteel>"_s,
               u"13: itemstages: Stage items (form)"_s,
           };
    // "raw: output" means the statement was found and its form opens, but that parameter is held
    // as the script's own text instead of being split into boxes. The third line stands in a loop
    // and in a function at once and so carries both marks.
    QTest::newRow("loops and functions") << u"loops.zs"_s
                                         << QStringList{
                                                u"9: crafttweaker: Remove recipes by output (raw: output) [loop]"_s,
                                                u"13: thermalexpansion: Add fill recipe (raw: output, input) [loop]"_s,
                                                u"18: jei: Remove recipes and hide (raw: output) [loop,function]"_s,
                                                u"23: jei: Remove recipes and hide (raw: output) [function]"_s,
                                                u"26: crafttweaker: Set fuel value (form)"_s,
                                            };
    // The second statement shows that one step held as written does not spoil the others: only
    // ".outputs" is raw, and the method and the head are still recognised.
    QTest::newRow("a global of another script, a builder over several lines")
        << u"gregtech/ae2.zs"_s
        << QStringList{
               u"2: gregtech: Add recipe (form) head assembler = mods.gregtech.recipe.RecipeMap.getByName(\"assembler\")"_s,
               u"10: gregtech: Add recipe (raw: .outputs) head assembler = mods.gregtech.recipe.RecipeMap.getByName(\"assembler\")"_s,
           };
    // Each item is one entry reported at one line, although its builder is kept in a variable and
    // set up over several statements. The head is the imported factory, not the variable.
    QTest::newRow("builders kept in variables")
        << u"items.zs"_s
        << QStringList{
               u"5: contenttweaker: Create item (form) head VanillaFactory = mods.contenttweaker.VanillaFactory"_s,
               u"9: contenttweaker: Create item (form) head VanillaFactory = mods.contenttweaker.VanillaFactory"_s,
           };
    QTest::newRow("statements over several lines") << u"refinedstorage.zs"_s
                                                   << QStringList{
                                                          u"1: crafttweaker: Add shaped recipe (form)"_s,
                                                          u"6: crafttweaker: Add shaped recipe (form)"_s,
                                                      };
    // An empty first row of a shaped recipe is part of its shape, which the grid, written trimmed, would lose.
    QTest::newRow("CR LF, Chinese comments") << u"chinese_crlf.zs"_s
                                             << QStringList{
                                                    u"4: thermalexpansion: Add fill recipe (form)"_s,
                                                    u"7: crafttweaker: Add shaped recipe (raw: ingredients)"_s,
                                                    u"8: jei: Remove recipes and hide (form)"_s,
                                                };
}

// Each fixture in a real script's form: its statements of the catalog, where they stand, how the form holds them.
void tst_Statements::fixtures()
{
    // The globals are passed for every row, also for scripts that use none of them, so the rows
    // also show that foreign globals do not disturb a script's own names.
    QFETCH(QString, file);
    QTEST(foundIn(fixture(file), fixtureGlobals()), "found");
}

// The expected calls are compared as the resolved chain's text, which drops the spaces between
// arguments. They come straight from the reader without the catalog, so names unknown to the
// catalog are listed too.
void tst_Statements::names_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("calls"); // the chains the statements call, resolved
    QTest::newRow("an import of a class") << u"import mods.jei.JEI;\nJEI.hide(<minecraft:stone>);"_s
                                          << QStringList{u"mods.jei.JEI.hide(<minecraft:stone>)"_s};
    QTest::newRow("an import of a package, renamed")
        << u"import mods.thermalexpansion as te;\nte.Pulverizer.removeRecipe(<minecraft:cobblestone>);"_s
        << QStringList{u"mods.thermalexpansion.Pulverizer.removeRecipe(<minecraft:cobblestone>)"_s};
    QTest::newRow("a variable of a variable")
        << u"val r = recipes;\nval s = r;\ns.removeAll();"_s << QStringList{u"recipes.removeAll()"_s};
    // After "r = furnace" the name no longer stands for one known thing. The call through r is
    // left out altogether instead of being taken for recipes or furnace, and only the direct call
    // on the last line remains.
    QTest::newRow("a variable given something else")
        << u"var r = recipes;\nr = furnace;\nr.removeAll();\nrecipes.removeAll();"_s
        << QStringList{u"recipes.removeAll()"_s};
    // Here the loop's variable has the name of the recipe handler. The call in the body goes to an
    // element of the list, so nothing may be reported; resolving it by its spelling would give a
    // false "recipes.removeAll()".
    QTest::newRow("a loop's variable hides a name")
        << u"val recipes = 1;\nfor recipes in [furnace] { recipes.removeAll(); }"_s << QStringList();
    // The parameter hides the import only inside the function. The call in its body is dropped,
    // while the same words after the closing brace resolve to mods.jei.JEI again.
    QTest::newRow("a function's parameter hides an import")
        << u"import mods.jei.JEI;\nfunction f(JEI as string) { JEI.hide(<a:b>); }\nJEI.hide(<a:c>);"_s
        << QStringList{u"mods.jei.JEI.hide(<a:c>)"_s};
    // Once the block has closed, r is a name nobody declared, and such a call is kept as written:
    // "r.removeAll()". This differs from a declared variable with an unknown value, whose calls
    // are left out.
    QTest::newRow("a block's variable ends with it")
        << u"{ val r = furnace; }\nr.removeAll();"_s << QStringList{u"r.removeAll()"_s};
    // Both the outer call and the one inside the function's body are statements, the outer first.
    // In the outer chain's text the function stands with its spaces as written, while the spaces
    // between the other arguments are gone.
    QTest::newRow("statements in a function's value")
        << u"recipes.addShaped(<a:b>, [[<c:d>]], function(out, ins, cInfo) { recipes.remove(<e:f>); return out; });"_s
        << QStringList{
               u"recipes.addShaped(<a:b>,[[<c:d>]],function(out, ins, cInfo) { recipes.remove(<e:f>); return out; })"_s,
               u"recipes.remove(<e:f>)"_s};
    // The first line lacks its semicolon. Only that statement is lost: reading takes up again at
    // the second line, which must not be swallowed as the tail of the first.
    QTest::newRow("a statement the game cannot read is skipped")
        << u"recipes.remove(<a:b>)\nrecipes.remove(<c:d>);\nfurnace.remove(<e:f>);"_s
        << QStringList{u"recipes.remove(<c:d>)"_s, u"furnace.remove(<e:f>)"_s};
    // The character after the first call is a full-width semicolon, not the ASCII one. The
    // statement is dropped although its call looks complete, and the next line is read as usual.
    QTest::newRow("a stray character") << u"recipes.remove(<a:b>)；\nfurnace.remove(<e:f>);"_s
                                       << QStringList{u"furnace.remove(<e:f>)"_s};
    // Three kinds of bodies are entered: a method of a class, an expansion method and a while
    // loop. Each holds one call, and all three have to come out in script order.
    QTest::newRow("zenClass, $expand, while")
        << u"zenClass C { function f() { recipes.remove(<a:b>); } }\n$expand IItemStack$g() { furnace.remove(<c:d>); }\nwhile true { recipes.removeAll(); }"_s
        << QStringList{u"recipes.remove(<a:b>)"_s, u"furnace.remove(<c:d>)"_s, u"recipes.removeAll()"_s};
}

void tst_Statements::names()
{
    // Read without globals and in the default dialect, so each name must be explained by the row's
    // own script.
    QFETCH(QString, script);
    QStringList calls;
    for (const Statement &statement : readScript(script.toUtf8()).statements)
        calls.append(statement.chain.text());
    QTEST(calls, "calls");
}

// A pack with ZenUtils: its scripts read by its rules, which CraftTweaker's reader would stop at.
void tst_Statements::zenUtils()
{
    // Of the six lines four are calls. The static declaration and "val n" give no statement,
    // though both must be read without stopping the reader, and the call in the expansion's body
    // is marked as standing in a function.
    const QByteArray script = "static fuels as int[string]$orderly = {};\n"
                              "expand IItemStack$hide() { mods.jei.JEI.hide(this); }\n"
                              "val n = a ?? b;\n"
                              "recipes.remove(n?.item ?? <c:d>);\n"
                              "print(`${n}`);\n"
                              "mods.jei.JEI.hide(<a:b>);\n";
    QStringList calls;
    for (const Statement &statement : readScript(script, {}, check::Dialect::ZenUtils).statements)
        calls.append(statement.chain.text() + placesText(statement.places));
    QCOMPARE(calls, (QStringList{u"mods.jei.JEI.hide(this) [function]"_s, u"recipes.remove(n?.item ?? <c:d>)"_s,
                                 u"print(`${n}`)"_s, u"mods.jei.JEI.hide(<a:b>)"_s}));
    calls.clear();
    for (const Statement &statement : readScript(script).statements)
        calls.append(statement.chain.text());
    QCOMPARE(calls, QStringList{u"mods.jei.JEI.hide(<a:b>)"_s});
}

// A function or a loop the reader cannot follow ends where it fails: what follows is at the top of the script again,
// its names those of the script.
// RandomTweaker's JEI categories as packs write them: kept in a variable, and the same recipe builder in one chain.
void tst_Statements::aBuilderInAVariableOrAChain()
{
    // Line numbers in the expected list count from the first import, blank lines included, so the
    // script must not be reflowed. Variable and chain forms of the same recipe builder are mixed
    // on purpose, one of them inside a function.
    const QByteArray script = "import mods.jei.JEI;\n"
                              "import mods.randomtweaker.jei.IJeiUtils;\n"
                              "\n"
                              "var gaiaJEI = JEI.createJei(\"gaia_fusionplate\", \"Gaia Plate\");\n"
                              "gaiaJEI.setIcon(<botanicadds:gaia_plate>);\n"
                              "gaiaJEI.addSlot(IJeiUtils.createItemSlot(65, 98, true, false));\n"
                              "gaiaJEI.register();\n"
                              "\n"
                              "val intestinesloot1 = JEI.createJeiRecipe(\"intestines_loot_table\");\n"
                              "intestinesloot1.addInput(<mod_lavacow:intestine>);\n"
                              "intestinesloot1.setOutputs([<minecraft:slime_ball>]);\n"
                              "intestinesloot1.build();\n"
                              "\n"
                              "function addRailgunBulletJEI(item as IIngredient, damage as float) {\n"
                              "    JEI.createJeiRecipe(\"railgun_bullets\")\n"
                              "        .addInput(item)\n"
                              "        .addOutput(<engineersdecor:sign_defense> * damage)\n"
                              "        .build();\n"
                              "}\n"
                              "JEI.createJeiRecipe(\"railgun_bullets\").addInput(<minecraft:iron_nugget>).build();\n"
                              "var recipe as IJeiRecipe = JEI.createJeiRecipe(\"gaia_fusionplate\");\n"
                              "recipe.addInput(<defiledlands:remorseful_gem>);\n"
                              "recipe.build();\n";
    QCOMPARE(
        foundIn(script),
        (QStringList{
            u"4: randomtweaker: Create category (form) head JEI = mods.jei.JEI"_s,
            u"9: randomtweaker: Add display recipe (form) head JEI = mods.jei.JEI"_s,
            u"15: randomtweaker: Add display recipe (raw: .addInput, .addOutput) [function] head JEI = mods.jei.JEI"_s,
            u"20: randomtweaker: Add display recipe (form) head JEI = mods.jei.JEI"_s,
            u"21: randomtweaker: Add display recipe (form) head JEI = mods.jei.JEI"_s,
        }));
    // The chain is written back as a chain, the variable's lines as lines after the script's own words ("val",
    // "as IJeiRecipe").
    const QList<Found> found = builtinMatcher().find(readScript(script));
    // This also runs over the statement with raw steps, so text held as written has to survive the
    // way back too. withOwnHead puts the script's own beginning in place of the form's, without
    // which "JEI" and the variable names would differ from the source.
    for (const Found &statement : found) {
        const std::optional<Filling> filling = fillingOf(statement, builtinMatcher());
        QVERIFY(filling);
        const QString written = withOwnHead(*filling, writtenBy(*filling).text);
        // The offsets count bytes, so the slice is taken from the UTF-8 array and converted
        // afterwards. Converting first would shift them as soon as a script holds a character
        // longer than one byte.
        const QString read = QString::fromUtf8(script.sliced(statement.begin, statement.end - statement.begin));
        QVERIFY2(sameScript(written, read), qPrintable(written + u"\n"_s + read));
    }
}

void tst_Statements::writtenBackAsRead_data()
{
    // Both rows expect "(form)" for every statement, meaning that no step is raw; a row with raw
    // parts would need its "raw:" text here.
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QStringList>("found");
    // Artisan Worktables' builder with its steps in another order than the form shows them.
    QTest::newRow("a builder's steps in the script's order")
        << QByteArray("import mods.artisanworktables.builder.RecipeBuilder;\n"
                      "\n"
                      "//Iron Plate\n"
                      "RecipeBuilder.get(\"blacksmith\")\n"
                      "\t.setMaximumTier(1)\n"
                      "    .setShapeless([<minecraft:iron_ingot>])\n"
                      "    .addTool(<ore:artisansHammer>, 1)\n"
                      "    .addOutput(<thermalfoundation:material:32>)\n"
                      "    .setExtraOutputOne(<minecraft:iron_nugget> * 3, 0.25)\n"
                      "    .create();\n")
        << QStringList{u"4: artisanworktables: Add recipe (form) head RecipeBuilder = "
                       u"mods.artisanworktables.builder.RecipeBuilder"_s};
    // GregTech's <metaitem:…> names an item, in a recipe and in a recipe map's builder.
    QTest::newRow("a GregTech meta item") << QByteArray(
        "import mods.gregtech.recipe.RecipeMap;\n"
        "\n"
        "global centrifuge                   as RecipeMap = RecipeMap.getByName(\"centrifuge\");\n"
        "recipes.addShaped(\"greenhouse\", <metaitem:multiblocktweaker:greenhouse>, [\n"
        "    [<gregtech:transparent_casing>, <gregtech:transparent_casing>, <gregtech:transparent_casing>],\n"
        "    [<ore:circuitGood>, <metaitem:hull.mv>, <ore:circuitGood>]\n"
        "]);\n"
        "centrifuge.recipeBuilder()\n"
        "    .inputs(<minecraft:slime_ball>)\n"
        "    .outputs(<metaitem:dustAsbestos>)\n"
        "    .duration(200)\n"
        "    .EUt(24)\n"
        "    .buildAndRegister();\n")
                                          << QStringList{u"4: crafttweaker: Add shaped recipe (form)"_s,
                                                         u"8: gregtech: Add recipe (form) head centrifuge = "
                                                         u"mods.gregtech.recipe.RecipeMap.getByName(\"centrifuge\")"_s};
}

// Real statements the form holds whole: written back from their forms, they say what they said, token for token.
void tst_Statements::writtenBackAsRead()
{
    QFETCH(QByteArray, script);
    // Comparing the descriptions first also fixes how many statements there are. Without it the
    // loop below would pass on an empty list and prove nothing.
    QTEST(foundIn(script), "found");
    for (const Found &statement : builtinMatcher().find(readScript(script))) {
        const std::optional<Filling> filling = fillingOf(statement, builtinMatcher());
        QVERIFY(filling);
        // The comparison is of script, not of bytes: the form writes its own spacing and line
        // breaks, so only sameScript can hold the two texts equal.
        const QString written = withOwnHead(*filling, writtenBy(*filling).text);
        const QString read = QString::fromUtf8(script.sliced(statement.begin, statement.end - statement.begin));
        QVERIFY2(sameScript(written, read), qPrintable(written + u"\n"_s + read));
    }
}

void tst_Statements::stepsCalledAgainJoined_data()
{
    // "written" is the form's normalised text without its line ending, which the test adds. An
    // empty one means that no filling may come back, and then the "joined" column is not looked
    // at.
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("written"); // the form's statement; empty: the form cannot hold it
    QTest::addColumn<QStringList>("joined");
    // The shared beginning of each chain. It is spelled without any import, so the written
    // statement starts with the same words as the script.
    const QString map = u"mods.gregtech.recipe.RecipeMap.getByName(\"alloy_smelter\").recipeBuilder()"_s;
    // ".inputs(A * 4)" followed by ".inputs(B * 5)" becomes ".inputs(A*4,B*5)", and the step's
    // name is reported in "joined" so that the user can be told of the change.
    QTest::newRow("the inputs of two calls in one")
        << map
               + u"\n    .inputs(<ore:blockGlass> * 4)\n    .inputs(<ore:dustCertusQuartz> * 5)\n"
                 u"    .outputs(<appliedenergistics2:quartz_glass> * 4)\n    .duration(100)\n    .EUt(8)\n"
                 u"    .buildAndRegister();"_s
        << map
               + u".inputs(<ore:blockGlass>*4,<ore:dustCertusQuartz>*5).outputs(<appliedenergistics2:quartz_glass>*4)"
                 u".duration(100).EUt(8).buildAndRegister();"_s
        << QStringList{u".inputs"_s};
    // The calls run inputs, fluidInputs, inputs, outputs, fluidInputs. Each joined step stands
    // where its first call stood, giving inputs with three items, fluidInputs with water and then
    // lava, and outputs after them; the elements keep the order of their calls.
    QTest::newRow("each list in the order written, other steps between")
        << map
               + u".inputs(<a:b>).fluidInputs(<liquid:water> * 100).inputs(<c:d>, <e:f>).outputs(<g:h>)"
                 u".fluidInputs(<liquid:lava> * 10).duration(20).EUt(30).buildAndRegister();"_s
        << map
               + u".inputs(<a:b>,<c:d>,<e:f>).fluidInputs(<liquid:water>*100,<liquid:lava>*10).outputs(<g:h>)"
                 u".duration(20).EUt(30).buildAndRegister();"_s
        << QStringList{u".inputs"_s, u".fluidInputs"_s};
    QTest::newRow("once: nothing joined")
        << map + u".inputs(<a:b>, <c:d>).outputs(<g:h>).duration(20).EUt(30).buildAndRegister();"_s
        << map + u".inputs(<a:b>,<c:d>).outputs(<g:h>).duration(20).EUt(30).buildAndRegister();"_s << QStringList();
    // The first call passes an array, the second a single item, and the two argument lists cannot
    // simply be strung together. The form then refuses the whole statement instead of holding half
    // of it.
    QTest::newRow("an array for one of them: not joined")
        << map + u".inputs([<a:b>]).inputs(<c:d>).outputs(<g:h>).duration(20).EUt(30).buildAndRegister();"_s
        << QString() << QStringList();
    // A second duration is not one more element of a list. Joining would have to drop either 20 or
    // 40, so no filling is given.
    QTest::newRow("a step the builder takes once stays twice")
        << map + u".inputs(<a:b>).duration(20).duration(40).EUt(30).buildAndRegister();"_s << QString()
        << QStringList();
}

// GregTech's builder adds to its lists at each call of these steps: packs write them once or several times, the form
// holds their elements together, and says so.
void tst_Statements::stepsCalledAgainJoined()
{
    QFETCH(QString, script);
    const QList<Found> found = builtinMatcher().find(readScript(script.toUtf8()));
    // Checked before found[0] is touched. It also shows that a statement the form cannot hold is
    // still found by the matcher; only its filling is missing.
    QCOMPARE(found.size(), 1);
    const std::optional<Filling> filling = fillingOf(found[0], builtinMatcher());
    QFETCH(QString, written);
    // Whether there is a filling must agree with the row, in both directions. After that, a row
    // without one has nothing left to compare.
    QCOMPARE(bool(filling), !written.isEmpty());
    if (!filling)
        return;
    QVERIFY(filling->rawNames.isEmpty());
    QTEST(filling->joined, "joined");
    // The form ends its statement with CR LF whatever the script uses, even though these scripts
    // have plain line feeds or no break at the end.
    QCOMPARE(writtenBy(*filling).text, written + u"\r\n"_s);
}

void tst_Statements::aBrokenPartLeavesNoTrace()
{
    const QByteArray script = "import mods.jei.JEI;\n"
                              "function f(JEI as string) as { JEI.hide(<a:b>); }\n"
                              "for JEI in [1] JEI.hide(;\n"
                              "recipes.addShaped(<a:b>, [[<c:d>]], function(out, ins, cInfo) { return out });\n"
                              "JEI.hide(<g:h>);\n";
    QStringList calls;
    for (const Statement &statement : readScript(script).statements)
        calls.append(statement.chain.text() + placesText(statement.places));
    // The function given to addShaped is read, its broken return skipped inside it.
    QCOMPARE(calls, (QStringList{u"recipes.addShaped(<a:b>,[[<c:d>]],function(out, ins, cInfo) { return out })"_s,
                                 u"mods.jei.JEI.hide(<g:h>)"_s}));
}

// A statement's bytes and its arguments' bytes are where the file holds them, in UTF-8.
void tst_Statements::bytesOfParts()
{
    // The statement is indented by two spaces, runs over a line break, has spaces around its
    // arguments and is followed by more spaces. Each of these must end up on the right side of the
    // offsets checked below.
    const QByteArray bytes = "// 注释\r\n  mods.jei.JEI.hide( <minecraft:stone> ,\r\n  \"石头\" );  \r\nx = 1;\r\n";
    const QList<Statement> statements = readScript(bytes).statements;
    // The assignment "x = 1;" is read but is not a statement in this sense, so just the call is
    // counted.
    QCOMPARE(statements.size(), 1);
    const Statement &statement = statements[0];
    QCOMPARE(statement.line, 2);
    // The span starts after the indentation and ends with the semicolon. The two spaces and the CR
    // LF behind it stay outside, so replacing the span leaves them alone.
    QCOMPARE(bytes.sliced(statement.begin, statement.end - statement.begin),
             QByteArray("mods.jei.JEI.hide( <minecraft:stone> ,\r\n  \"石头\" );"));
    // The line break and the indentation after it become one space, while the other spaces inside
    // the statement stay as written.
    QCOMPARE(statement.oneLine, u"mods.jei.JEI.hide( <minecraft:stone> , \"石头\" );"_s);
    const QList<Expression> &arguments = statement.chain.links.constLast().arguments;
    QCOMPARE(arguments.size(), 2);
    // An argument's span leaves out the spaces around it: the blank after the bracket and the one
    // before the comma belong to neither argument.
    QCOMPARE(bytes.sliced(arguments[0].begin, arguments[0].end - arguments[0].begin), QByteArray("<minecraft:stone>"));
    // The quoted text is 4 characters but 8 bytes in UTF-8, 3 for each of the two Chinese
    // characters and 1 for each quote. Offsets counted in characters would cut it short here.
    QCOMPARE(bytes.sliced(arguments[1].begin, arguments[1].end - arguments[1].begin), QByteArray("\"石头\""));
    QCOMPARE(arguments[1].text, u"\"石头\""_s);
    // The two flags are separate: "comments" is for a comment inside the statement's span,
    // "commentBefore" for one above it. Here only the line above has one.
    QVERIFY(!statement.comments);
    QVERIFY(statement.commentBefore);
}

void tst_Statements::overloads_data()
{
    // The signature is compared as the catalog has it written, so a change of wording there fails
    // the row. An empty one means that the statement must not be found at all.
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("signature");
    QTest::newRow("an item first")
        << u"recipes.addShaped(<a:b>, [[<c:d>]]);"_s
        << u"recipes.addShaped(IItemStack output, IIngredient[][] ingredients, @Optional IRecipeFunction function, @Optional IRecipeAction action)"_s;
    QTest::newRow("a name first")
        << u"recipes.addShaped(\"x\", <a:b>, [[<c:d>]]);"_s
        << u"recipes.addShaped(String name, IItemStack output, IIngredient[][] ingredients, @Optional IRecipeFunction function, @Optional IRecipeAction action)"_s;
    QTest::newRow("a list, not one ingredient")
        << u"brewing.addBrew(<a:b>, [<c:d>], <e:f>);"_s
        << u"brewing.addBrew(IIngredient input, IIngredient[] ingredients, IItemStack output, @Optional boolean hidden)"_s;
    QTest::newRow("one ingredient")
        << u"brewing.addBrew(<a:b>, <c:d>, <e:f>);"_s
        << u"brewing.addBrew(IIngredient input, IIngredient ingredient, IItemStack output, @Optional boolean hidden)"_s;
    // A variable could be one ingredient or a list of them. With nothing to tell the two overloads
    // apart, the first that fits is taken, here the one with a single ingredient.
    QTest::newRow("a variable fits the first")
        << u"brewing.addBrew(<a:b>, x, <e:f>);"_s
        << u"brewing.addBrew(IIngredient input, IIngredient ingredient, IItemStack output, @Optional boolean hidden)"_s;
    QTest::newRow("by the number of arguments")
        << u"brewing.removeRecipe(<a:b>);"_s << u"brewing.removeRecipe(IItemStack ingredient)"_s;
    QTest::newRow("an ore name's own method")
        << u"<ore:ingotIron>.mirror(<ore:ingotSteel>);"_s << u"<ore>.mirror(IOreDictEntry other)"_s;
    // addTooltip is listed under the ingredient, not the item, so an item as receiver must also be
    // tried as the more general kind. The next row adds withTag between the item and the method,
    // which must not hide the receiver's kind.
    QTest::newRow("an ingredient's, on an item")
        << u"<minecraft:stone>.addTooltip(\"x\");"_s << u"<ingredient>.addTooltip(IFormattedText tooltip)"_s;
    QTest::newRow("on an item with NBT") << u"<minecraft:stone>.withTag({a: 1}).addTooltip(\"x\");"_s
                                         << u"<ingredient>.addTooltip(IFormattedText tooltip)"_s;
    QTest::newRow("a setter") << u"<minecraft:stone>.displayName = \"岩石\";"_s
                              << u"<item>.displayName = String name"_s;
    // The number 400 comes first where none of the method's overloads takes one. The method's name
    // alone is therefore not enough for a match.
    QTest::newRow("no such overload")
        << u"mods.thermalexpansion.Transposer.addFillRecipe(400, <a:b>, <c:d>, <liquid:e> * 100);"_s << QString();
    // The parameter is an ingredient, not an item stack, and a fluid fits it; the row expects the
    // match.
    QTest::newRow("a fluid is no item") << u"recipes.remove(<liquid:water>);"_s
                                        << u"recipes.remove(IIngredient output, @Optional boolean nbtMatch)"_s;
    QTest::newRow("an item is no fluid") << u"<minecraft:stone>.definition.temperature = 5;"_s << QString();
}

// The overload the arguments' forms pick.
void tst_Statements::overloads()
{
    QFETCH(QString, script);
    const QList<Found> found = builtinMatcher().find(readScript(script.toUtf8()));
    QFETCH(QString, signature);
    // One statement in, so one match or none. The count is checked first because found[0] does not
    // exist for the rows with an empty signature.
    QCOMPARE(found.size(), signature.isEmpty() ? 0 : 1);
    if (!signature.isEmpty())
        QCOMPARE(found[0].form.method->signatures[found[0].form.overload].written, signature);
}

void tst_Statements::everyFormReadsBack_data()
{
    // A column of FormRef needs the metatype declared at the top of the file; without it this line
    // and the QFETCH do not compile.
    QTest::addColumn<methods::FormRef>("form");
    // One row for each form, so a new catalog entry is tested without touching this file. The
    // row's name is the mod and the first line of the form's text cut to 150 characters, since a
    // builder's text may run over many lines.
    for (const methods::FormRef &form : methods::findForms(methods::builtinCatalog(), {}))
        QTest::addRow("%s %s", qPrintable(form.mod->mod),
                      qPrintable(form.method->formText(form.overload).section(u'\n', 0, 0).left(150)))
            << form;
}

// Every form of the catalog, every box filled: its statement read back finds that form, fills it with the same
// values, and the form writes the same bytes again.
void tst_Statements::everyFormReadsBack()
{
    QFETCH(methods::FormRef, form);
    Run run;
    // The first form is made from the catalog alone, filled and asked to write. Its text then
    // serves as the script for everything that follows, so nothing but the catalog decides what is
    // tested.
    const FormTemplate tabled = methodForm(form);
    FormInstance window(tabled, run.session);
    window.runCreated();
    fillEverything(window);
    window.click(u"生成语句");
    // A form that cannot write its statement tells the user through the host, so an empty message
    // list means the button did its work. value(0) keeps the failure text from reading past the
    // end of an empty list.
    QVERIFY2(run.host.messages.isEmpty(), qPrintable(run.host.messages.value(0).text));
    const QString written = window.text(u"输出框");

    const QByteArray bytes = written.toUtf8();
    const QList<Found> found = builtinMatcher().find(readScript(bytes));
    // Exactly one is expected: a form whose text splits into two statements, or matches no entry,
    // fails here with the written text shown.
    QVERIFY2(found.size() == 1, qPrintable(written));
    QCOMPARE(found[0].form.mod, form.mod);
    // The action's name is compared before the method itself, so a mix-up of two methods is
    // reported by name.
    QCOMPARE(found[0].form.method->action.en, form.method->action.en);
    QCOMPARE(found[0].form.method, form.method);
    QCOMPARE(found[0].form.overload, form.overload);
    const std::optional<Filling> filling = fillingOf(found[0], builtinMatcher());
    QVERIFY(filling);
    // All boxes were filled with plain values, so none of them may come back as raw text.
    QVERIFY2(filling->rawNames.isEmpty(), qPrintable(filling->rawNames.join(u", "_s) + u"\n"_s + written));

    // Opened from the statement, the form holds the values and writes the statement again, byte for byte.
    const Edit edit{run.path(u"a.zs"_s), bytes, found[0].begin, found[0].end};
    // The path a.zs is only handed over, not written in this test. The button clicked below puts
    // the text in the output box and needs no file to replace.
    const FormTemplate fromScript = methodForm(*filling, edit, u"scripts/a.zs"_s);
    FormInstance again(fromScript, run.session);
    again.runCreated();
    again.click(u"作为新语句");
    QVERIFY2(run.host.messages.isEmpty(), qPrintable(run.host.messages.value(0).text));
    QCOMPARE(again.text(u"输出框"), written);
}

void tst_Statements::valuesOfArguments_data()
{
    QTest::addColumn<QString>("script");
    // Parameters are separated by " ; ", and fields left empty still keep their bars. An item has
    // ID, amount and NBT, so "a:b||" is an item with neither amount nor NBT, while a fluid has two
    // fields: "water|1000".
    QTest::addColumn<QString>("values"); // each parameter's rows, fields joined by "|", rows by "/"
    QTest::addColumn<QStringList>("raw");
    QTest::newRow("ID, amount, NBT in their boxes")
        << u"mods.thermalexpansion.Transposer.addFillRecipe(<appliedenergistics2:material:7>*2, <aurorianitems:crystalcompound>.withTag({a: {b: \"c\"}}), <liquid:redstone>*100, 4000);"_s
        << u"appliedenergistics2:material:7|2| ; aurorianitems:crystalcompound||{a: {b: \"c\"}} ; redstone|100 ; 4000"_s
        << QStringList();
    QTest::newRow("fluid is liquid")
        << u"mods.thermalexpansion.Transposer.addFillRecipe(<a:b>, <c:d>, <fluid:water> * 1000, 4000);"_s
        << u"a:b|| ; c:d|| ; water|1000 ; 4000"_s << QStringList();
    // The name is held without its quotes. The list has two rows, joined by "/", and the two empty
    // values at the end are the optional function and action, which the script leaves out.
    QTest::newRow("a list row by row, a string's value")
        << u"recipes.addShapeless(\"纸\", <minecraft:paper> * 4, [<ore:lumber>,<ore:lumber>]);"_s
        << u"纸 ; minecraft:paper|4| ; ore:lumber||/ore:lumber|| ;  ; "_s << QStringList();
    // In a grid each cell is one field and each row of the shape one row of values. [[null, c:d],
    // [e:f, null]] gives "|c:d/e:f|", a null being an empty field that holds its place.
    QTest::newRow("a grid cell by cell, its empty cells")
        << u"recipes.addShaped(<a:b>, [[null, <c:d>], [<e:f>, null]]);"_s << u"a:b|| ; |c:d/e:f| ;  ; "_s
        << QStringList();
    // The comma after the last cell adds no third, empty cell. Both rows stay two wide.
    QTest::newRow("a grid's comma after its last row")
        << u"recipes.addShaped(<a:b>, [[<c:d>, <c:d>,], [<e:f>, <e:f>]]);"_s << u"a:b|| ; c:d|c:d/e:f|e:f ;  ; "_s
        << QStringList();
    // Nothing is calculated: "250 * 4" could be worked out to 1000, but the script's own wording
    // is kept, and so is the call anyDamage, which has no box.
    QTest::newRow("a variable, a call, arithmetic: as written")
        << u"mods.thermalexpansion.Transposer.addFillRecipe(logicP * 12, <a:b>.anyDamage(), <liquid:water> * (250 * 4), energy);"_s
        << u"logicP * 12 ; <a:b>.anyDamage() ; <liquid:water> * (250 * 4) ; energy"_s
        << QStringList{u"output"_s, u"input"_s, u"fluid"_s, u"energy"_s};
    // One variable among the elements makes the whole list a single raw text, although <c:d> alone
    // would fit its boxes. In the next row the varargs keep a row for each argument, yet the
    // parameter is still reported as raw.
    QTest::newRow("one element as written: the whole list")
        << u"recipes.addShapeless(<a:b>, [<c:d>, item]);"_s << u"a:b|| ; [<c:d>, item] ;  ; "_s
        << QStringList{u"ingredients"_s};
    QTest::newRow("varargs as written, one a row")
        << u"<ore:ingotCopper>.add(<a:b>, x);"_s << u"ingotCopper ; <a:b>/x"_s << QStringList{u"items"_s};
    // The null becomes an empty box. Its position has to survive the writing back, since 100 and
    // 500 stand after it.
    QTest::newRow("an optional null left empty")
        << u"mods.thermalexpansion.Insolator.addRecipe(<a:b>*3, <c:d>, <e:f>, 4000, null, 100, 500);"_s
        << u"a:b|3| ; c:d|| ; e:f|| ; 4000 ;  ; 100 ; 500"_s << QStringList();
    QTest::newRow("a float with its letter")
        << u"furnace.addRecipe(<a:b>, <c:d>, 0.5f);"_s << u"a:b|| ; c:d|| ; 0.5f"_s << QStringList{u"xp"_s};
    // The last value belongs to an optional parameter of findRecipe that the script leaves out. It
    // must stay empty and must not take anything from the ".remove()" link that follows.
    QTest::newRow("a chain's last link after an optional parameter left out")
        << u"mods.gregtech.recipe.RecipeMap.getByName(\"chemical_bath\").findRecipe(16, [<metaitem:carbon.fibers>], [<liquid:epoxy> * 144]).remove();"_s
        << u"chemical_bath ; 16 ; metaitem:carbon.fibers|| ; epoxy|144 ; "_s << QStringList();
    QTest::newRow("a string in single quotes")
        << u"mods.jei.JEI.hideCategory('threng.agg');"_s << u"threng.agg"_s << QStringList();
}

// What each parameter's boxes hold, and which parameters are given as written.
void tst_Statements::valuesOfArguments()
{
    QFETCH(QString, script);
    const QList<Found> found = builtinMatcher().find(readScript(script.toUtf8()));
    QCOMPARE(found.size(), 1);
    const std::optional<Filling> filling = fillingOf(found[0], builtinMatcher());
    QVERIFY(filling);
    QStringList parameters;
    // Value by value, rows by "/" and fields by "|". For example, one row with the fields a:b, 3
    // and an empty NBT gives "a:b|3|".
    for (const methods::Value &value : filling->values) {
        QStringList rows;
        for (const QStringList &row : value)
            rows.append(row.join(u'|'));
        parameters.append(rows.join(u'/'));
    }
    QTEST(parameters.join(u" ; "_s), "values");
    QTEST(filling->rawNames, "raw");
    // Written again, it says what it said.
    const methods::Written written = writtenBy(*filling);
    // The error is checked first, as the text of a failed writing says nothing. Raw parameters
    // take part as well, so the comparison holds for rows with and without them.
    QVERIFY(!written.error);
    QVERIFY2(sameScript(written.text, script), qPrintable(written.text));
}

void tst_Statements::replacedInPlace_data()
{
    QTest::addColumn<QByteArray>("file");
    // Counted from 0 over what the matcher finds; imports and variable declarations are not
    // counted.
    QTest::addColumn<int>("statement");     // which statement of the catalog
    // Pairs of a box's name and its new text. A box of a parameter with several fields is named
    // with a dot, such as "output.amount".
    QTest::addColumn<QStringList>("typed"); // box, text, ... into its form
    QTest::addColumn<QByteArray>("expected");
    // The form ends its text with CR LF, but the replaced span ends at the semicolon. The line
    // feed and the comment behind it are the file's own, and the written line break must be left
    // out. The short name rh is kept as well.
    QTest::newRow("LF file, the form's CR LF not taken")
        << QByteArray("import mods.jei.JEI.removeAndHide as rh;\n\nrh(<a:b>);\nrh(<c:d>); // 注释\n") << 1
        << QStringList{u"output"_s, u"e:f"_s}
        << QByteArray("import mods.jei.JEI.removeAndHide as rh;\n\nrh(<a:b>);\nrh(<e:f>); // 注释\n");
    QTest::newRow("CR LF file, Chinese comments")
        << QByteArray("//粘土\r\nmods.thermalexpansion.Transposer.addFillRecipe(<minecraft:clay>,<minecraft:dirt>, "
                      "<liquid:water>*1000, 4000);\r\n//传送带\r\n")
        << 0 << QStringList{u"energy"_s, u"8000"_s}
        << QByteArray("//"
                      "粘土\r\nmods.thermalexpansion.Transposer.addFillRecipe(<minecraft:clay>,<minecraft:dirt>,<"
                      "liquid:water>*1000,8000);\r\n//传送带\r\n");
    // The indentation lies before the span and stays, the two line breaks inside it go, and the
    // file still ends without one.
    QTest::newRow("a statement over several lines, no line break at the end")
        << QByteArray("    recipes.addShaped(\"Cable\", <refinedstorage:cable> * 8,\n    [[<ore:itemSilicon>],\n    "
                      "[<ore:blockGlass>]]);")
        << 0 << QStringList{u"output.amount"_s, u"16"_s}
        << QByteArray(
               "    recipes.addShaped(\"Cable\",<refinedstorage:cable>*16,[[<ore:itemSilicon>],[<ore:blockGlass>]]);");
    // Three lines are one statement. The first keeps its indentation because it lies outside the
    // span; the other two are written by the form and have to be given the same two spaces.
    QTest::newRow("a builder kept in a variable, its lines indented as its first")
        << QByteArray("#loader contenttweaker\nimport mods.contenttweaker.VanillaFactory;\n  var casings = "
                      "VanillaFactory.createItem(\"casing_mold\");\n  casings.maxStackSize = 1;\n  "
                      "casings.register();\nprint(\"done\");\n")
        << 0 << QStringList{u"maxStackSize.maxStackSize"_s, u"16"_s}
        << QByteArray("#loader contenttweaker\nimport mods.contenttweaker.VanillaFactory;\n  var casings = "
                      "VanillaFactory.createItem(\"casing_mold\");\n  casings.maxStackSize = 16;\n  "
                      "casings.register();\nprint(\"done\");\n");
    // Nothing is typed, so the bytes must not change. Writing the resolved <ore:ingotSteel> in
    // place of oreDict.ingotSteel would mean the same but alter the script.
    QTest::newRow("an ore name of oreDict kept")
        << QByteArray("oreDict.ingotSteel.add(<immersiveengineering:metal:8>);\n") << 0 << QStringList()
        << QByteArray("oreDict.ingotSteel.add(<immersiveengineering:metal:8>);\n");
    // As long as the receiver is unchanged, the name "plate" may stand for it. With plateGold
    // typed in, the variable no longer holds that value, so the entry itself is written and the
    // declaration of plate is left alone.
    QTest::newRow("a variable's name kept, a changed receiver written out")
        << QByteArray("val r = recipes;\nval plate = <ore:plateIron>;\nr.remove(<a:b>);\nplate.add(<c:d>);\n") << 1
        << QStringList{u"<ore>"_s, u"plateGold"_s}
        << QByteArray(
               "val r = recipes;\nval plate = <ore:plateIron>;\nr.remove(<a:b>);\n<ore:plateGold>.add(<c:d>);\n");
    // The fixture is cut after 322 bytes and the expected text ends with the first statement, so
    // an edit at the beginning of ae2.zs has to be followed here too.
    QTest::newRow("a global's name kept")
        << fixture(u"gregtech/ae2.zs"_s).first(322) << 0 << QStringList{u"EUt.voltage"_s, u"30"_s}
        << QByteArray("        # Quartz Fixture\n            "
                      "assembler.recipeBuilder().inputs(<ore:gemCertusQuartz>*2,<ore:stickSteel>).EUt(30).duration(100)"
                      ".fluidInputs(<liquid:glowstone>*144).outputs(<appliedenergistics2:quartz_fixture>*8)."
                      "buildAndRegister();\n");
}

// The form's statement written over the old one's bytes, the rest of the file byte for byte; then put back.
void tst_Statements::replacedInPlace()
{
    QFETCH(QByteArray, file);
    QFETCH(int, statement);
    QFETCH(QStringList, typed);
    QFETCH(QByteArray, expected);
    Run run;
    const QString path = run.path(u"a.zs"_s);
    writeFixture(path, file);
    // Found in the same bytes that were just written to disk. The offsets passed to the form refer
    // to these bytes, and a difference between the two would bring up the message about a changed
    // file.
    const QList<Found> found = builtinMatcher().find(readScript(file, fixtureGlobals()));
    QVERIFY(statement < found.size());
    const std::optional<Filling> filling = fillingOf(found[statement], builtinMatcher());
    QVERIFY(filling);
    const FormTemplate form =
        methodForm(*filling, {path, file, found[statement].begin, found[statement].end}, u"a.zs"_s);
    FormInstance window(form, run.session);
    window.runCreated();
    type(window, typed);
    window.click(u"替换原语句");
    QVERIFY2(run.host.messages.isEmpty(), qPrintable(run.host.messages.value(0).text));
    QCOMPARE(fileBytes(path), expected);
    // A successful replacement is reported in the window's status, not as a message, which is why
    // the message list stayed empty above.
    QVERIFY(!window.text(u"状态").isEmpty());
    // Undone, the file is as it was; once more, there is nothing to undo.
    window.click(u"撤销");
    // The undo restores the original bytes, including the spacing and line breaks that the form's
    // text had lost.
    QCOMPARE(fileBytes(path), file);
    window.click(u"撤销");
    // A count of 1 covers both clicks: the first undo said nothing, the second gave this message
    // and left the file alone.
    QCOMPARE(run.host.messages.size(), 1);
    QCOMPARE(run.host.messages[0].message, Message(Msg::NothingToUndo));
    QCOMPARE(fileBytes(path), file);
}

// A file changed since it was read: the user is asked; the statement is found where it stands now, or said gone.
void tst_Statements::changedOnDisk()
{
    Run run;
    const QString path = run.path(u"a.zs"_s);
    // The form keeps these bytes and compares them with the disk when a button is clicked. The
    // writes below stand for another program changing the file while the window is open.
    const QByteArray read = "recipes.remove(<a:b>);\n";
    writeFixture(path, read);
    const QList<Found> found = builtinMatcher().find(readScript(read));
    const std::optional<Filling> filling = fillingOf(found[0], builtinMatcher());
    QVERIFY(filling);
    const FormTemplate form = methodForm(*filling, {path, read, found[0].begin, found[0].end}, u"a.zs"_s);
    FormInstance window(form, run.session);
    window.runCreated();
    type(window, {u"output"_s, u"c:d"_s});

    // Cancelled: nothing written.
    writeFixture(path, "// 新的一行\nrecipes.remove(<a:b>);\n");
    // The answer must be set before the click, because the message is raised and answered within
    // it. It applies to one message; the next click below gets the host's default, which goes on.
    run.host.answerNextMessage(MessageAnswer::Cancel);
    window.click(u"替换原语句");
    QCOMPARE(run.host.messages.size(), 1);
    QCOMPARE(run.host.messages[0].message, Message(Msg::FileChangedSinceRead, {u"a.zs"_s}));
    QCOMPARE(fileBytes(path), QByteArray("// 新的一行\nrecipes.remove(<a:b>);\n"));
    // Gone on: the statement where it stands now.
    window.click(u"替换原语句");
    QCOMPARE(run.host.messages.size(), 2);
    QCOMPARE(fileBytes(path), QByteArray("// 新的一行\nrecipes.remove(<c:d>);\n"));
    // Changed again, and no longer there: nothing written.
    writeFixture(path, "furnace.removeAll();\n");
    // Undo has to find the written statement too, and it is gone. This click raises two messages,
    // which brings the count from 2 to 4; only the last is checked.
    window.click(u"撤销");
    QCOMPARE(run.host.messages.size(), 4);
    QCOMPARE(run.host.messages[3].message, Message(Msg::StatementGone, {u"a.zs"_s}));
    QCOMPARE(fileBytes(path), QByteArray("furnace.removeAll();\n"));
}

// The form's statement has no comments: writing it over one that has some asks first.
void tst_Statements::commentsInsideAreAskedAbout()
{
    Run run;
    const QString path = run.path(u"a.zs"_s);
    const QByteArray read = "recipes.addShaped(<a:b>, [[<c:d>], // 上\n    [<e:f>]]);\n";
    writeFixture(path, read);
    const QList<Found> found = builtinMatcher().find(readScript(read));
    QCOMPARE(found.size(), 1);
    // The flag set by the reader is what leads to the question, so it is checked before the form
    // is opened.
    QVERIFY(found[0].comments);
    const std::optional<Filling> filling = fillingOf(found[0], builtinMatcher());
    QVERIFY(filling);
    const FormTemplate form = methodForm(*filling, {path, read, found[0].begin, found[0].end}, u"a.zs"_s);
    FormInstance window(form, run.session);
    window.runCreated();
    run.host.answerNextMessage(MessageAnswer::Cancel);
    window.click(u"替换原语句");
    QCOMPARE(run.host.messages.size(), 1);
    QCOMPARE(run.host.messages[0].message, Message(Msg::CommentsReplaced));
    QCOMPARE(fileBytes(path), read);
    // This time no answer is prepared and the replacement goes on after asking again. The comment
    // is lost and the two lines become one, which is what the user was asked to accept.
    window.click(u"替换原语句");
    QCOMPARE(run.host.messages.size(), 2);
    QCOMPARE(fileBytes(path), QByteArray("recipes.addShaped(<a:b>,[[<c:d>],[<e:f>]]);\n"));
}

// The fixture pack read as the window reads it: every file, the globals of one known in the others.
void tst_Statements::packFiles()
{
    // missing.zs is not in the fixture pack: one unreadable file must give an error of its own and
    // not stop the others. gregtech/ae2.zs stands before the script that declares its global.
    QList<ScriptFile> files;
    for (const QString &name : {u"aliases.zs"_s, u"gregtech/ae2.zs"_s, u"gregtech/globals.zs"_s, u"missing.zs"_s})
        files.append({fixtureFolder + u"/scripts/"_s + name, u"scripts/"_s + name});
    // Sized beforehand because results are stored by index, so each lands beside its file in
    // whatever order they arrive. The checks follow directly, which relies on readFiles having
    // delivered everything when it returns.
    QList<FileStatements> read(files.size());
    Names globals;
    readFiles(
        files, builtinMatcher(), [&](qsizetype i, FileStatements statements) { read[i] = std::move(statements); },
        &globals);
    QCOMPARE(read[0].found.size(), 6);
    // Both statements depend on the global "assembler" from a file later in the list, so the
    // globals of all files have to be known before any is matched.
    QCOMPARE(read[1].found.size(), 2);
    QCOMPARE(read[2].found.size(), 0);
    QVERIFY(read[3].found.isEmpty());
    QVERIFY(!read[3].error.isEmpty());
    QCOMPARE(globals.keys().size(), 2);
    QCOMPARE(read[1].bytes, fixture(u"gregtech/ae2.zs"_s));
    // A filter finds a statement by an item it gives, in any case, by a value a name stands for, by its mod's label.
    const auto matches = [&](const QString &filter, qsizetype file, qsizetype found) {
        return Filter(filter).matches(read[file].search[found], files[file].shown, read[file].found[found].form);
    };
    QVERIFY(matches(u"<minecraft:PAPER>"_s, 0, 2));
    // The words of a filter must all match. The next check shows that plateiron alone finds this
    // statement, so it is the second word that rules it out.
    QVERIFY(!matches(u"plateIron 热力"_s, 0, 3));
    QVERIFY(matches(u"plateiron"_s, 0, 3));
    QVERIFY(matches(u"格雷 ASSEMBLER"_s, 1, 0));
    // The first word is found in the shown path and the second in the statement's text, so the
    // words of one filter may match in different places.
    QVERIFY(matches(u"gregtech/AE2 EUt"_s, 1, 0));
    // An empty filter hides nothing.
    QVERIFY(matches(QString(), 1, 0));
    QCOMPARE(read[1].search[0], searchText(read[1].found[0]));
}

// Starts a QCoreApplication without any GUI, so the test also runs where there is no display. The
// forms work against the scripted host. The moc file is included below because the class with
// Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_Statements)
#include "tst_statements.moc"
