// SPDX-License-Identifier: GPL-3.0-or-later
// The method catalog: its data read whole, its faults named, its signatures read; every form of it pressed with
// values of its types and checked as the game reads scripts; whole statements of the common shapes, byte for byte.
#include "app/catalog.h"
#include "check/check.h"
#include "core/main_window.h"
#include "method_samples.h"
#include "methods/catalog.h"
#include "methods/writer.h"
#include "mods/mod_windows.h"
#include "scripted_host.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace qm;
using namespace qm::methods;
using namespace qm::test;

Q_DECLARE_METATYPE(qm::methods::FormRef)

namespace {

// The problems the game's parser would report, one per line; empty when it loads the script.
QString problems(const QString &script)
{
    QStringList found;
    for (const check::Problem &problem : check::checkScript(script.toUtf8()))
        found.append(u"%1:%2: "_s.arg(problem.line).arg(problem.column) + check::describe(problem).chinese());
    return found.join(u'\n');
}

// The match'th form whose search finds these words; none (no method) if there are fewer.
FormRef formFor(const QString &filter, int match = 0)
{
    return findForms(builtinCatalog(), filter).value(match);
}

} // namespace

class tst_Methods : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void theCarriedCatalogReadsWhole();
    void catalogFaults();
    void signatures_data();
    void signatures();
    void signatureFaults_data();
    void signatureFaults();
    void everyFormWritesWhatTheGameReads_data();
    void everyFormWritesWhatTheGameReads();
    void statements_data();
    void statements();
    void search_data();
    void search();
    void packModsComeFirst();
};

void tst_Methods::theCarriedCatalogReadsWhole()
{
    const Catalog &catalog = builtinCatalog();
    QVERIFY2(catalog.errors.isEmpty(), qPrintable(u"\n"_s + catalog.errors.join(u'\n')));
    QVERIFY(catalog.mods.size() >= 30);
    for (const ModFile &mod : catalog.mods)
        QVERIFY2(!mod.methods.isEmpty(), qPrintable(mod.mod));
}

void tst_Methods::catalogFaults()
{
    const Catalog catalog = readCatalog(QStringLiteral(QUILLMERE_METHOD_FAULTS));
    // One line for each file or entry left out, naming it and its fault.
    const QStringList expected = {
        u"badjson.json: not a JSON object (unterminated object at offset 21)"_s,
        u"faults.json: methods[1] (No source): \"source\" needs the repository and file the signature was read in"_s,
        u"faults.json: methods[2] (Both): needs \"signatures\" or a \"builder\", one of them"_s,
        u"faults.json: methods[3] (Player): signatures[0]: <player> is no receiver the window fills"_s,
        u"faults.json: methods[4] (Required after optional): signatures[0]: add: b is required but follows an "
        "optional parameter"_s,
        u"faults.json: methods[5] (Default): signatures[0]: add: b: the default \"many\" is no int"_s,
        u"faults.json: methods[6] (Choices): \"choices\": no parameter named mapName"_s,
        u"faults.json: methods[7] (Setter step): builder: the setter size = int size needs the builder kept in a "
        "\"variable\""_s,
        u"faults.json: methods[8] (Unknown field): unknown field \"hints\""_s,
        u"faults.json: methods[9] (Varargs): signatures[0]: add: outputs: only the last parameter may be varargs"_s,
        u"faults.json: methods[10] (Grid): \"grids\": no grid parameter named inputs"_s,
        u"faults.json: methods[11] (No end): builder: \"end\" needs the call that finishes the builder (or a "
        "\"variable\" to keep it in)"_s,
        u"faults.json: methods[12] (No call): signatures[0]: ends in items, neither a call nor a setter"_s,
        u"faults.json: methods[13] (Twice): signatures[1] is there twice"_s,
        u"faults.json: methods[14]: \"action\" needs {\"zh\": \"…\", \"en\": \"…\"}"_s,
        u"faults.json: methods[15] (Parenthesis): signatures[0]: \")\" expected (at column 24)"_s,
        u"faults.json: methods[16] (Appends): builder: steps[0]: @Appends is for a step of one varargs parameter, "
        "called once or more"_s,
        u"types.json: types: CTAspectStack needs {\"bracket\": \"name\", \"amount\": true or false}"_s,
        u"wrongname.json: \"mod\" is \"another\", the file's name without .json"_s,
    };
    QCOMPARE(catalog.errors, expected);
    // The entry without a fault is kept.
    QCOMPARE(catalog.mods.size(), 1);
    QCOMPARE(catalog.mods[0].methods.size(), 1);
    QCOMPARE(catalog.mods[0].methods[0].action.en, u"Fine"_s);
}

namespace {

QString kindName(ValueKind kind)
{
    static const char *const names[] = {"Item",   "Ingredient", "OreEntry",   "Liquid",       "Gas",
                                        "Entity", "Block",      "BlockState", "WeightedItem", "ModBracket",
                                        "String", "Integer",    "Decimal",    "Boolean",      "Raw"};
    return QString::fromLatin1(names[int(kind)]);
}

QString shapeName(Shape shape)
{
    static const char *const names[] = {"", "[]", "[][]", "..."};
    return QString::fromLatin1(names[int(shape)]);
}

// "name Kind[] ?default" for each parameter: what the parser made of them.
QString parametersRead(const Signature &signature)
{
    QStringList read;
    for (const Parameter &parameter : signature.parameters()) {
        QString text = parameter.name + u' ' + kindName(parameter.type.kind) + shapeName(parameter.type.shape);
        if (parameter.optional)
            text += u" ?"_s + parameter.defaultValue;
        read.append(text);
    }
    return read.join(u", "_s);
}

} // namespace

void tst_Methods::signatures_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QStringList>("methodNames");
    QTest::addColumn<QString>("parameters");
    QTest::newRow("a call with optionals")
        << u"mods.thermalexpansion.Pulverizer.addRecipe(IItemStack output, IItemStack input, int energy, @Optional IItemStack secondaryOutput, @Optional(100) int secondaryChance)"_s
        << u"mods.thermalexpansion.Pulverizer"_s << QStringList{u"addRecipe"_s}
        << u"output Item, input Item, energy Integer, secondaryOutput Item ?, secondaryChance Integer ?100"_s;
    QTest::newRow("varargs, a list and a grid")
        << u"mods.x.Y.add(IIngredient[][] grid, ILiquidStack[] fluids, IGasStack... gases)"_s << u"mods.x.Y"_s
        << QStringList{u"add"_s} << u"grid Ingredient[][], fluids Liquid[], gases Gas..."_s;
    QTest::newRow("a receiver") << u"<item>.addTooltip(IFormattedText tooltip)"_s << QString()
                                << QStringList{u"addTooltip"_s} << u"<item> Item, tooltip String"_s;
    QTest::newRow("a setter on a property")
        << u"<liquid>.definition.temperature = int temperature"_s << u"definition.temperature"_s
        << QStringList{u"temperature"_s} << u"<liquid> Liquid, temperature Integer"_s;
    QTest::newRow("a chain")
        << u"loottweaker.LootTweaker.getTable(String table).getPool(String pool).addItemEntry(IItemStack stack, int weight, @Optional String name)"_s
        << u"loottweaker.LootTweaker"_s << QStringList{u"getTable"_s, u"getPool"_s, u"addItemEntry"_s}
        << u"table String, pool String, stack Item, weight Integer, name String ?"_s;
    QTest::newRow("types the window cannot build are typed whole")
        << u"events.onPlayerInteractEntity(function(crafttweaker.event.PlayerInteractEntityEvent)void handler, Object[][] outputs, IData data, String[String] map)"_s
        << u"events"_s << QStringList{u"onPlayerInteractEntity"_s} << u"handler Raw, outputs Raw, data Raw, map Raw"_s;
    QTest::newRow("numbers of every width, a string default, a decimal default")
        << u"mods.x.Y.add(byte a, short b, long c, @Optional(\"none\") String d, @Optional(0.5) double e, @Optional(true) boolean f)"_s
        << u"mods.x.Y"_s << QStringList{u"add"_s}
        << u"a Integer, b Integer, c Integer, d String ?\"none\", e Decimal ?0.5, f Boolean ?true"_s;
    QTest::newRow("a mod's own bracket") << u"mods.thaumcraft.Crucible.registerRecipe(CTAspectStack[] aspects)"_s
                                         << u"mods.thaumcraft.Crucible"_s << QStringList{u"registerRecipe"_s}
                                         << u"aspects ModBracket[]"_s;
}

void tst_Methods::signatures()
{
    QFETCH(QString, written);
    const BracketTypes types{{u"CTAspectStack"_s, {u"aspect:"_s, true}}};
    QString error;
    const std::optional<Signature> signature = parseSignature(written, types, &error);
    QVERIFY2(signature, qPrintable(error));
    // Written back as the catalog writes it.
    QCOMPARE(signature->text(), written);
    QTEST(signature->className(), "className");
    QTEST(signature->methodNames(), "methodNames");
    QTEST(parametersRead(*signature), "parameters");
}

void tst_Methods::signatureFaults_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("fault");
    QTest::newRow("no receiver the window fills")
        << u"<player>.give(IItemStack item)"_s << u"<player> is no receiver the window fills"_s;
    QTest::newRow("unclosed") << u"mods.x.Y.add(int a"_s << u"\")\" expected (at column 19)"_s;
    QTest::newRow("no call") << u"mods.x.Y.items"_s << u"ends in items, neither a call nor a setter"_s;
    QTest::newRow("a setter of a call") << u"mods.x.Y.get() = int a"_s << u"a setter assigns a property, not a call"_s;
    QTest::newRow("varargs before the end")
        << u"mods.x.Y.add(int... a, int b)"_s << u"add: a: only the last parameter may be varargs"_s;
    QTest::newRow("required after optional")
        << u"mods.x.Y.add(@Optional int a, int b)"_s << u"add: b is required but follows an optional parameter"_s;
    QTest::newRow("a default of another type")
        << u"mods.x.Y.add(@Optional(\"x\") int a)"_s << u"add: a: the default \"x\" is no int"_s;
    QTest::newRow("two parameters of one name") << u"mods.x.Y.add(int a, int a)"_s << u"add: two parameters named a"_s;
    QTest::newRow("something after the end") << u"mods.x.Y.add(int a);"_s << u"\";\" after the end (at column 20)"_s;
}

void tst_Methods::signatureFaults()
{
    QFETCH(QString, written);
    QString error;
    QVERIFY(!parseSignature(written, {}, &error));
    QTEST(error, "fault");
}

void tst_Methods::everyFormWritesWhatTheGameReads_data()
{
    QTest::addColumn<FormRef>("form");
    for (const FormRef &form : findForms(builtinCatalog(), {}))
        QTest::addRow("%s %s", qPrintable(form.mod->mod),
                      qPrintable(form.method->formText(form.overload).section(u'\n', 0, 0).left(150)))
            << form;
}

// Every form, every box filled with a value of its type: one statement the game reads. Left empty, a form of a
// method that takes anything says which box to fill, in a message the program can show in English.
void tst_Methods::everyFormWritesWhatTheGameReads()
{
    QFETCH(FormRef, form);
    const FormTemplate tabled = methodForm(form);
    Run run;
    FormInstance window(tabled, run.session);
    window.runCreated();
    window.click(u"生成语句");
    const QList<Parameter> parameters =
        (form.method->builder ? form.method->builder->start : form.method->signatures[form.overload]).parameters();
    // A check box always gives a value.
    const auto needed = [](const Parameter &parameter) {
        return !parameter.optional
               && (parameter.type.kind != ValueKind::Boolean || parameter.type.shape != Shape::Value);
    };
    const QList<Step> steps = form.method->builder ? form.method->builder->steps : QList<Step>();
    const bool takesSomething =
        std::any_of(parameters.cbegin(), parameters.cend(), needed)
        || std::any_of(steps.cbegin(), steps.cend(), [](const Step &step) { return step.required; });
    QCOMPARE(run.host.messages.size(), takesSomething ? 1 : 0);
    QCOMPARE(window.text(u"输出框").isEmpty(), takesSomething);
    run.host.messages.clear();
    window.setText(u"输出框", {});
    fillEverything(window);
    window.click(u"生成语句");
    const QString written = window.text(u"输出框");
    QVERIFY2(run.host.messages.isEmpty(), qPrintable(run.host.messages.value(0).text));
    QVERIFY(written.endsWith(u";\r\n"));
    QVERIFY2(problems(written).isEmpty(), qPrintable(problems(written) + u"\n"_s + written));
    if (!form.method->preprocessor.isEmpty())
        QVERIFY(written.startsWith(form.method->preprocessor + u"\r\n"_s));
}

namespace {

// A form filled as the user fills it: box, text, box, text ...; rows of lists and grids, each "control|cell|cell";
// the check boxes ticked; then the statement button pressed this often.
struct Filling
{
    Filling() = default;
    Filling(QStringList typed, QStringList rows = {}, QStringList ticked = {}, int presses = 1)
        : typed(std::move(typed))
        , rows(std::move(rows))
        , ticked(std::move(ticked))
        , presses(presses)
    {}
    QStringList typed;
    QStringList rows;
    QStringList ticked;
    int presses = 1;
};

void fill(FormInstance &window, const Filling &filling)
{
    type(window, filling.typed);
    for (const QString &row : filling.rows) {
        QStringList cells = row.split(u'|');
        const QString control = cells.takeFirst();
        window.appendRows(control, {cells});
    }
    for (const QString &box : filling.ticked)
        window.setChecked(box, true);
}

} // namespace

Q_DECLARE_METATYPE(Filling)

void tst_Methods::statements_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("match");
    QTest::addColumn<Filling>("filling");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("message"); // empty where the statement is written

    QTest::newRow("items, a fluid and an amount, a number")
        << u"Transposer addFillRecipe"_s << 0
        << Filling{{u"output"_s, u"thermalfoundation:material:160"_s, u"input"_s, u"<minecraft:bucket>"_s, u"fluid"_s,
                    u"water"_s, u"fluid.amount"_s, u"1000"_s, u"energy"_s, u"4000"_s}}
        << u"mods.thermalexpansion.Transposer.addFillRecipe(<thermalfoundation:material:160>,<minecraft:bucket>,"
           "<liquid:water>*1000,4000);\r\n"_s
        << QString();
    QTest::newRow("optional parameters left out at the end")
        << u"thermalexpansion Pulverizer addRecipe"_s << 0
        << Filling{{u"output"_s, u"minecraft:gravel"_s, u"input"_s, u"minecraft:cobblestone"_s, u"energy"_s, u"2000"_s}}
        << u"mods.thermalexpansion.Pulverizer.addRecipe(<minecraft:gravel>,<minecraft:cobblestone>,2000);\r\n"_s
        << QString();
    QTest::newRow("an optional left empty before a given one stands as its default")
        << u"Insolator addRecipe"_s << 0
        << Filling{{u"primaryOutput"_s, u"minecraft:wheat"_s, u"primaryOutput.amount"_s, u"3"_s, u"primaryInput"_s,
                    u"minecraft:wheat_seeds"_s, u"secondaryInput"_s, u"thermalfoundation:fertilizer"_s, u"energy"_s,
                    u"+4000"_s, u"water"_s, u"500"_s}}
        << u"mods.thermalexpansion.Insolator.addRecipe(<minecraft:wheat>*3,<minecraft:wheat_seeds>,"
           "<thermalfoundation:fertilizer>,4000,null,100,500);\r\n"_s
        << QString();
    QTest::newRow("a grid written as its shape, brackets typed or not, once")
        << u"recipes addShaped"_s << 0
        << Filling{{u"output"_s, u"minecraft:stick"_s, u"output.amount"_s, u"4"_s},
                   {u"ingredients||<ore:plankWood>|"_s, u"ingredients||ore:plankWood|null"_s, u"ingredients|||"_s}}
        << u"recipes.addShaped(<minecraft:stick>*4,[[<ore:plankWood>],[<ore:plankWood>]]);\r\n"_s << QString();
    QTest::newRow("a tier's larger grid")
        << u"TableCrafting addShaped"_s << 1
        << Filling{{u"tier"_s, u"2"_s, u"output"_s, u"minecraft:diamond_block"_s},
                   {u"ingredients|minecraft:diamond||||minecraft:diamond"_s, u"ingredients||||"_s, u"ingredients||||"_s,
                    u"ingredients||||"_s, u"ingredients|minecraft:diamond|||<*>|"_s}}
        << u"mods.extendedcrafting.TableCrafting.addShaped(2,<minecraft:diamond_block>,[[<minecraft:diamond>,null,"
           "null,null,<minecraft:diamond>],[null,null,null,null,null],[null,null,null,null,null],[null,null,null,null,"
           "null],[<minecraft:diamond>,null,null,<*>,null]]);\r\n"_s
        << QString();
    QTest::newRow("a list, and the bracket the call is made on")
        << u"<ore> add"_s << 0
        << Filling{{u"<ore>"_s, u"ingotCopper"_s},
                   {u"items|thermalfoundation:material:128||"_s, u"items|||"_s,
                    u"items|<immersiveengineering:metal>|2|"_s}}
        << u"<ore:ingotCopper>.add(<thermalfoundation:material:128>,<immersiveengineering:metal>*2);\r\n"_s
        << QString();
    QTest::newRow("a bracket with NBT, a string escaped")
        << u"<ingredient> addTooltip"_s << 0
        << Filling{{u"<ingredient>"_s, u"minecraft:potion"_s, u"<ingredient>.tag"_s, u"Potion: \"minecraft:healing\""_s,
                    u"tooltip"_s, u"Heals \"a lot\"\\"_s}}
        << u"<minecraft:potion>.withTag({Potion: \"minecraft:healing\"}).addTooltip(\"Heals \\\"a lot\\\"\\\\\");\r\n"_s
        << QString();
    QTest::newRow("a setter, the text typed in quotes")
        << u"displayName"_s << 0 << Filling{{u"<item>"_s, u"minecraft:stone"_s, u"name"_s, u"\"岩石\""_s}}
        << u"<minecraft:stone>.displayName = \"岩石\";\r\n"_s << QString();
    QTest::newRow("a setter of a property's value")
        << u"Fluid Properties temperature"_s << 0
        << Filling{{u"<liquid>"_s, u"<liquid:lava>"_s, u"temperature"_s, u"1300"_s}}
        << u"<liquid:lava>.definition.temperature = 1300;\r\n"_s << QString();
    QTest::newRow("gases, typed with their prefix")
        << u"mekanism chemical infuser addRecipe"_s << 0
        << Filling{{u"leftGasInput"_s, u"gas:hydrogen"_s, u"leftGasInput.amount"_s, u"2"_s, u"rightGasInput"_s,
                    u"<gas:chlorine>"_s, u"gasOutput"_s, u"hydrogenchloride"_s, u"gasOutput.amount"_s, u"2"_s}}
        << u"mods.mekanism.chemical.infuser.addRecipe(<gas:hydrogen>*2,<gas:chlorine>,<gas:hydrogenchloride>*2);\r\n"_s
        << QString();
    QTest::newRow("an entity, weighted items and decimals")
        << u"thermalexpansion Centrifuge addRecipeMob"_s << 1
        << Filling{{u"entity"_s, u"minecraft:skeleton"_s, u"fluid"_s, u"thermalfoundation:experience"_s,
                    u"fluid.amount"_s, u"50"_s, u"energy"_s, u"4000"_s, u"xp"_s, u"5"_s},
                   {u"outputs|minecraft:bone|2|"_s, u"outputs|minecraft:arrow||.5"_s}}
        << u"mods.thermalexpansion.Centrifuge.addRecipeMob(<entity:minecraft:skeleton>,[<minecraft:bone>*2,"
           "<minecraft:arrow> % 0.5],<liquid:thermalfoundation:experience>*50,4000,5);\r\n"_s
        << QString();
    QTest::newRow("a function typed whole, over several lines")
        << u"onPlayerInteractEntity"_s << 0
        << Filling{{u"handler"_s, u"function(event as crafttweaker.event.PlayerInteractEntityEvent) {\r\n"
                                  "    event.player.sendChat(\"hi\");\r\n}"_s}}
        << u"events.onPlayerInteractEntity(function(event as crafttweaker.event.PlayerInteractEntityEvent) {\r\n"
           "    event.player.sendChat(\"hi\");\r\n});\r\n"_s
        << QString();
    QTest::newRow("a builder as one chain: steps once, repeated and ticked")
        << u"gregtech recipeBuilder"_s << 0
        << Filling{{u"map"_s, u"compressor"_s, u"duration.ticks"_s, u"200"_s, u"EUt.voltage"_s, u"30"_s},
                   {u"inputs.inputs|minecraft:iron_ingot|9|"_s, u"outputs.outputs|minecraft:iron_block||"_s,
                    u"chancedOutput|minecraft:iron_nugget|||2500|500"_s,
                    u"chancedOutput|minecraft:gold_nugget|||100|10"_s},
                   {u"hidden()"_s}}
        << u"mods.gregtech.recipe.RecipeMap.getByName(\"compressor\").recipeBuilder().inputs(<minecraft:iron_ingot>*9)"
           ".outputs(<minecraft:iron_block>).chancedOutput(<minecraft:iron_nugget>,2500,500).chancedOutput("
           "<minecraft:gold_nugget>,100,10).hidden().duration(200).EUt(30).buildAndRegister();\r\n"_s
        << QString();
    QTest::newRow("a builder in a variable, its preprocessor once, a fresh variable the second time")
        << u"contenttweaker createItem"_s << 0
        << Filling{{u"unlocalizedName"_s, u"ruby"_s, u"maxStackSize.maxStackSize"_s, u"16"_s, u"glowing.glowing"_s,
                    u"true"_s, u"smeltingExperience.smeltingExperience"_s, u"-.5"_s},
                   {},
                   {},
                   2}
        << u"#loader contenttweaker\r\n"
           "var item = mods.contenttweaker.VanillaFactory.createItem(\"ruby\");\r\n"
           "item.maxStackSize = 16;\r\nitem.glowing = true;\r\nitem.smeltingExperience = -0.5;\r\nitem.register();\r\n"
           "var item2 = mods.contenttweaker.VanillaFactory.createItem(\"ruby\");\r\n"
           "item2.maxStackSize = 16;\r\nitem2.glowing = true;\r\nitem2.smeltingExperience = -0.5;\r\nitem2.register();\r\n"_s
        << QString();
    QTest::newRow("a colour in hexadecimal")
        << u"contenttweaker createFluid"_s << 0 << Filling{{u"unlocalizedName"_s, u"acid"_s, u"color"_s, u"0x7FFF00"_s}}
        << u"#loader contenttweaker\r\nvar fluid = "
           u"mods.contenttweaker.VanillaFactory.createFluid(\"acid\",0x7FFF00);\r\n"
           "fluid.register();\r\n"_s
        << QString();
    // What the statement cannot be written from: the box named, nothing written.
    const QString transposer = u"Transposer addFillRecipe"_s;
    const QStringList filled{u"output"_s, u"minecraft:bucket"_s, u"input"_s, u"minecraft:bucket"_s, u"fluid"_s,
                             u"water"_s,  u"energy"_s,           u"4000"_s};
    QTest::newRow("a box left empty") << transposer << 0 << Filling(filled.mid(0, 6)) << QString()
                                      << u"“energy”没有填写。"_s;
    QTest::newRow("not a whole number") << transposer << 0
                                        << Filling(filled.mid(0, 6) + QStringList{u"energy"_s, u"4k"_s}) << QString()
                                        << u"“energy”要填一个整数：4k"_s;
    QTest::newRow("beyond an int") << transposer << 0
                                   << Filling(filled.mid(0, 6) + QStringList{u"energy"_s, u"2147483648"_s}) << QString()
                                   << u"“energy”要填 -2147483648 到 2147483647 之间的整数：2147483648"_s;
    QTest::newRow("no amount of nothing") << transposer << 0 << Filling(filled + QStringList{u"fluid.amount"_s, u"0"_s})
                                          << QString() << u"“fluid*N”要填 1 到 2147483647 之间的整数：0"_s;
    QTest::newRow("not a number") << u"furnace addRecipe"_s << 0
                                  << Filling({u"output"_s, u"minecraft:glass"_s, u"input"_s, u"ore:sand"_s, u"xp"_s,
                                              u"0.1.2"_s})
                                  << QString() << u"“xp”要填一个数：0.1.2"_s;
    QTest::newRow("not an ID") << transposer << 0
                               << Filling(QStringList{u"output"_s, u"minecraft stone"_s} + filled.mid(2)) << QString()
                               << u"“output”填的不是ID：minecraft stone"_s;
    QTest::newRow("an ore name where an item stack goes")
        << transposer << 0 << Filling(QStringList{u"output"_s, u"<ore:ingotIron>"_s} + filled.mid(2)) << QString()
        << u"“output”填的不是ID：<ore:ingotIron>"_s;
    QTest::newRow("an ore name with NBT")
        << u"recipes remove"_s << 0 << Filling({u"output"_s, u"ingotIron"_s, u"output.tag"_s, u"{a: 1}"_s}) << QString()
        << u"“output”填的不是ID：ingotIron"_s;
    QTest::newRow("NBT on an ore name") << u"recipes remove"_s << 0
                                        << Filling({u"output"_s, u"ore:ingotIron"_s, u"output.tag"_s, u"{a: 1}"_s})
                                        << QString() << u"“output”：矿物词典和 <*> 不能带 NBT。"_s;
    QTest::newRow("NBT the game cannot read")
        << transposer << 0 << Filling(filled + QStringList{u"output.tag"_s, u"{display: {Name: \"x\"}"_s}) << QString()
        << u"“output.withTag”不是游戏能读的写法：文件在这里意外结束"_s;
    QTest::newRow("a statement where a value goes")
        << u"onPlayerInteractEntity"_s << 0 << Filling({u"handler"_s, u"null); recipes.removeAll("_s}) << QString()
        << u"“handler”不是游戏能读的写法：这里不能是“)”"_s;
    QTest::newRow("a grid's cell") << u"recipes addShaped"_s << 0
                                   << Filling({u"output"_s, u"minecraft:stick"_s},
                                              {u"ingredients|minecraft:planks|a b"_s})
                                   << QString() << u"“ingredients[1][2]”填的不是ID：a b"_s;
    QTest::newRow("a repeated step's row")
        << u"gregtech recipeBuilder"_s << 0
        << Filling({u"map"_s, u"compressor"_s, u"duration.ticks"_s, u"200"_s, u"EUt.voltage"_s, u"30"_s},
                   {u"chancedOutput|minecraft:stone|||100|0"_s, u"chancedOutput|minecraft:stone|||x|0"_s})
        << QString() << u"“chancedOutput[2].chance”要填一个整数：x"_s;
    QTest::newRow("a step the builder needs")
        << u"gregtech recipeBuilder"_s << 0 << Filling({u"map"_s, u"compressor"_s, u"EUt.voltage"_s, u"30"_s})
        << QString() << u"“duration.ticks”没有填写。"_s;
}

// The whole statement, or the message naming the box it cannot be written from (then nothing is written).
void tst_Methods::statements()
{
    QFETCH(QString, filter);
    QFETCH(int, match);
    QFETCH(Filling, filling);
    QFETCH(QString, message);
    const FormRef found = formFor(filter, match);
    QVERIFY2(found.method, qPrintable(filter));
    const FormTemplate form = methodForm(found);
    Run run;
    FormInstance window(form, run.session);
    window.runCreated();
    fill(window, filling);
    for (int i = 0; i < filling.presses; ++i)
        window.click(u"生成语句");
    QTEST(window.text(u"输出框"), "written");
    if (!message.isEmpty()) {
        QCOMPARE(run.host.messages.size(), 1);
        QCOMPARE(run.host.messages[0].text, message);
        return;
    }
    QVERIFY2(run.host.messages.isEmpty(), qPrintable(run.host.messages.value(0).text));
    QCOMPARE(problems(window.text(u"输出框")), QString());
    // The commit button hands the box to the export, as UTF-8.
    window.click(u"提交");
    QCOMPARE(run.session.state.ExportPayload, window.text(u"输出框").toUtf8());
}

void tst_Methods::search_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("found"); // the first forms found: mod, action
    QTest::newRow("Chinese labels") << u"热力 灌装"_s
                                    << QStringList{u"thermalexpansion: Add fill recipe"_s,
                                                   u"thermalexpansion: Remove fill recipe"_s};
    QTest::newRow("English labels, any case")
        << u"thermal expansion FILL"_s
        << QStringList{u"thermalexpansion: Add fill recipe"_s, u"thermalexpansion: Remove fill recipe"_s};
    QTest::newRow("class and method") << u"mods.thermalexpansion.Transposer addFill"_s
                                      << QStringList{u"thermalexpansion: Add fill recipe"_s};
    QTest::newRow("the bracket a call is made on")
        << u"<liquid> temperature"_s << QStringList{u"crafttweaker: Set temperature"_s};
    QTest::newRow("nothing") << u"no such thing"_s << QStringList();
}

void tst_Methods::search()
{
    QFETCH(QString, filter);
    QStringList found;
    for (const FormRef &form : findForms(builtinCatalog(), filter).mid(0, 2))
        found.append(form.mod->mod + u": "_s + form.method->action.en);
    QTEST(found, "found");
}

void tst_Methods::packModsComeFirst()
{
    const QStringList jars{u"ThermalExpansion-1.12.2-5.5.7.1-universal.jar"_s, u"jei_1.12.2-4.16.1.302.jar"_s,
                           u"CoFHCore-1.12.2-4.6.6.1-universal.jar"_s, u"Mekanism-1.12.2-9.8.3.390.jar"_s};
    QCOMPARE(modsOfJars(builtinCatalog(), jars), (QStringList{u"jei"_s, u"mekanism"_s, u"thermalexpansion"_s}));
    // CraftTweaker's own first, then the pack's mods, then the rest, each in the catalog's order.
    const QList<FormRef> forms = findForms(builtinCatalog(), {}, {u"thermalexpansion"_s, u"jei"_s});
    QStringList mods;
    for (const FormRef &form : forms) {
        if (mods.isEmpty() || mods.constLast() != form.mod->mod)
            mods.append(form.mod->mod);
    }
    QCOMPARE(mods.mid(0, 3), (QStringList{u"crafttweaker"_s, u"jei"_s, u"thermalexpansion"_s}));
    QCOMPARE(forms.size(), findForms(builtinCatalog(), {}).size());
}

QTEST_GUILESS_MAIN(tst_Methods)
#include "tst_methods.moc"
