// SPDX-License-Identifier: GPL-3.0-or-later
// The windows reached from the "更多配方" menu: the crafting table's other recipe forms, JEI, and any mod's
// method from the method catalog.
#include "check/check.h"
#include "core/main_window.h"
#include "core/pack_choice.h"
#include "core/statement.h"
#include "methods/catalog.h"
#include "mods/mod_windows.h"
#include "scripted_host.h"
#include "vanilla/vanilla_windows.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace qm;
using namespace qm::test;

namespace {

// The catalog yields a pointer that is dereferenced unchecked, so the id must be one the catalog
// holds. A misspelt window name in a data row crashes the test instead of failing it.
const FormTemplate &windowById(const QString &id)
{
    return *windowCatalog().value(id);
}

// The problems the game's parser would report in these statements, one per line, empty when it loads them.
QString problems(const QString &script)
{
    // The script is checked as UTF-8 bytes, and each problem becomes "line:column: description"
    // with the description in Chinese. Callers compare the result with an empty QString, so a
    // failing comparison prints the problems themselves.
    QStringList found;
    for (const check::Problem &problem : check::checkScript(script.toUtf8()))
        found.append(u"%1:%2: "_s.arg(problem.line).arg(problem.column) + check::describe(problem).chinese());
    return found.join(u'\n');
}

// Control values kept in memory, counting how often each one is changed.
class CountingBackend final : public ControlBackend
{
public:
    // A control that was never written reads as a default Text, and likewise as unchecked in
    // isChecked().
    Text text(int control) const override { return m_texts.value(control); }
    void setText(int control, const Text &text) override
    {
        m_texts[control] = text;
        // Counts writes, not differences: setting the same text again still adds one.
        ++changes[control];
    }
    void appendText(int control, const Text &text) override
    {
        m_texts[control] += text;
        // One append is one change however many lines it carries. That lets batchRows() tell a
        // batch written in one go (1) from one written statement by statement (3).
        ++changes[control];
    }
    bool isChecked(int control) const override { return m_checked.value(control); }
    void setChecked(int control, bool checked) override { m_checked[control] = checked; }
    // Progress is inert here: it reads as 0 and writes are dropped, so tests on this backend can't
    // observe it.
    int progress(int) const override { return 0; }
    void setProgress(int, int) override {}

    // Keyed by control index, not by control name. Public so that a test can clear it just before
    // the step it measures.
    QHash<int, int> changes;

private:
    QHash<int, Text> m_texts;
    QHash<int, bool> m_checked;
};

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus "_data". The class has Q_OBJECT and lives in a .cpp file, so the .moc include at the end of
// the file is needed for it to link.
class tst_More : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void buttons_data();
    void buttons();
    void stringBody_data();
    void stringBody();
    void batchRows_data();
    void batchRows();
    void batchOverTypedIds_data();
    void batchOverTypedIds();
    void menuOpensEachWindow_data();
    void menuOpensEachWindow();
    void craftingSessionToFile();
    void jeiSessionToFile();
    void methodsFound_data();
    void methodsFound();
    void methodSessionToFile();
    void methodNotChosen();
};

void tst_More::buttons_data()
{
    QTest::addColumn<QString>("window");
    // Flat name and text pairs, so the list must have an even length. Boxes not listed keep what
    // the window gave them when it was created.
    QTest::addColumn<QStringList>("typed");   // box, text, box, text, ...
    QTest::addColumn<QStringList>("presses"); // buttons, in order
    QTest::addColumn<QString>("appended");    // the output box's whole text afterwards

    // The first draws of a fresh run's random sequence are 42, then 18468.
    const QString crafting = u"CraftingMoreWindow"_s;
    // The recipe name, the output item and the count. With the first random draw these give
    // 'CTastick42' and <minecraft:stick>*4.
    const QStringList recipe{u"编辑框4"_s, u"stick"_s, u"编辑框13"_s, u"minecraft:stick"_s, u"编辑框5"_s, u"4"_s};
    // Nine different ingredients for cells a to i, so that a swapped, lost or repeated cell
    // changes the expected text.
    const QStringList fullGrid{u"a"_s, u"<a:1>"_s, u"b"_s, u"<b:2>"_s, u"c"_s, u"<c:3>"_s,
                               u"d"_s, u"<d:4>"_s, u"e"_s, u"<e:5>"_s, u"f"_s, u"<f:6>"_s,
                               u"g"_s, u"<g:7>"_s, u"h"_s, u"<h:8>"_s, u"i"_s, u"<ore:i9>"_s};
    QTest::newRow("remove by recipe name")
        << crafting << QStringList{u"编辑框2"_s, u"minecraft:stick"_s} << QStringList{u"移除一个配方"_s}
        << u"recipes.removeByRecipeName(\"minecraft:stick\");\r\n"_s;
    // The typed quotes are taken as delimiters, not as part of the name, so the statement equals
    // the one of the row before.
    QTest::newRow("remove by name typed in quotes")
        << crafting << QStringList{u"编辑框2"_s, u"\"minecraft:stick\""_s} << QStringList{u"移除一个配方"_s}
        << u"recipes.removeByRecipeName(\"minecraft:stick\");\r\n"_s;
    // Here the quote sits inside the name, so it is kept and escaped. The typed text a"b\c'd
    // becomes a\"b\\c\'d between the statement's double quotes.
    QTest::newRow("remove by name: quote and backslash escaped")
        << crafting << QStringList{u"编辑框2"_s, u"a\"b\\c'd"_s} << QStringList{u"移除一个配方"_s}
        << u"recipes.removeByRecipeName(\"a\\\"b\\\\c\\'d\");\r\n"_s;
    // A shapeless recipe has no positions, so a cell that is blank, or null with spaces around it,
    // simply drops out. Five cells are typed here and three ingredients remain, still in grid
    // order; the untouched cells drop out too.
    QTest::newRow("shapeless: null and blank cells left out")
        << crafting << recipe + QStringList{u"a"_s, u"<minecraft:planks>"_s,
                                            u"b"_s, u" "_s,
                                            u"c"_s, u" null "_s,
                                            u"e"_s, u"<ore:plankWood>"_s,
                                            u"i"_s, u"<minecraft:planks:1>"_s}
        << QStringList{u"添加一个配方1"_s}
        << u"recipes.addShapeless('CTastick42',<minecraft:stick>*4,[<minecraft:planks>,<ore:plankWood>,"
           "<minecraft:planks:1>]);\r\n"_s;
    QTest::newRow("shapeless: nine ingredients in grid order")
        << crafting << recipe + fullGrid << QStringList{u"添加一个配方1"_s}
        << u"recipes.addShapeless('CTastick42',<minecraft:stick>*4,[<a:1>,<b:2>,<c:3>,<d:4>,<e:5>,<f:6>,<g:7>,"
           "<h:8>,<ore:i9>]);\r\n"_s;
    QTest::newRow("shapeless: empty grid") << crafting << recipe << QStringList{u"添加一个配方1"_s}
                                           << u"recipes.addShapeless('CTastick42',<minecraft:stick>*4,[]);\r\n"_s;
    QTest::newRow("mirrored: grid row by row")
        << crafting << recipe + fullGrid << QStringList{u"添加一个配方3"_s}
        << u"recipes.addShapedMirrored('CTastick42',<minecraft:stick>*4,[[<a:1>,<b:2>,<c:3>],[<d:4>,<e:5>,<f:6>],"
           "[<g:7>,<h:8>,<ore:i9>]]);\r\n"_s;
    QTest::newRow("mirrored: the null cells stay")
        << crafting << recipe + QStringList{u"e"_s, u"<minecraft:planks>"_s} << QStringList{u"添加一个配方3"_s}
        << u"recipes.addShapedMirrored('CTastick42',<minecraft:stick>*4,[[null,null,null],[null,<minecraft:planks>,"
           "null],[null,null,null]]);\r\n"_s;
    // In a shaped recipe the position matters, so an emptied or blank cell must become null.
    // Leaving it out as the shapeless form does would shift the cells after it.
    QTest::newRow("mirrored: emptied cells are null")
        << crafting << recipe + QStringList{u"a"_s, u""_s, u"e"_s, u"<minecraft:planks>"_s, u"i"_s, u" "_s}
        << QStringList{u"添加一个配方3"_s}
        << u"recipes.addShapedMirrored('CTastick42',<minecraft:stick>*4,[[null,null,null],[null,<minecraft:planks>,"
           "null],[null,null,null]]);\r\n"_s;
    // Spaces and brackets around the typed output are removed before the statement adds its own,
    // so they aren't doubled. The count box is left alone here, which gives *1.
    QTest::newRow("the output typed in brackets")
        << crafting << QStringList{u"编辑框4"_s, u"stick"_s, u"编辑框13"_s, u" <minecraft:stick> "_s}
        << QStringList{u"添加一个配方1"_s} << u"recipes.addShapeless('CTastick42',<minecraft:stick>*1,[]);\r\n"_s;
    QTest::newRow("hide an item typed in brackets")
        << u"JeiWindow"_s << QStringList{u"编辑框3"_s, u"<minecraft:bedrock>"_s} << QStringList{u"按钮2"_s}
        << u"mods.jei.JEI.hide(<minecraft:bedrock>);\r\n"_s;
    // Each press draws a new number, 42 and then 18468, so two recipes made from one typed name
    // still get different names in the script.
    QTest::newRow("two names differ in their suffixes")
        << crafting << recipe << QStringList{u"添加一个配方1"_s, u"添加一个配方3"_s}
        << u"recipes.addShapeless('CTastick42',<minecraft:stick>*4,[]);\r\n"
           "recipes.addShapedMirrored('CTastick18468',<minecraft:stick>*4,[[null,null,null],[null,null,null],"
           "[null,null,null]]);\r\n"_s;
    QTest::newRow("a name with a quote stays one string")
        << crafting << QStringList{u"编辑框4"_s, u"it's \\"_s, u"编辑框13"_s, u"minecraft:stick"_s}
        << QStringList{u"添加一个配方1"_s} << u"recipes.addShapeless('CTait\\'s \\\\42',<minecraft:stick>*1,[]);\r\n"_s;

    const QString jei = u"JeiWindow"_s;
    QTest::newRow("remove and hide") << jei << QStringList{u"编辑框2"_s, u"minecraft:stick"_s}
                                     << QStringList{u"按钮1"_s}
                                     << u"mods.jei.JEI.removeAndHide(<minecraft:stick>);\r\n"_s;
    // An ore name goes through the same path as an item ID: the text is put in brackets with its
    // prefix unchanged.
    QTest::newRow("remove and hide an ore name")
        << jei << QStringList{u"编辑框2"_s, u"ore:ingotCopper"_s} << QStringList{u"按钮1"_s}
        << u"mods.jei.JEI.removeAndHide(<ore:ingotCopper>);\r\n"_s;
    QTest::newRow("hide") << jei << QStringList{u"编辑框3"_s, u"minecraft:bedrock"_s} << QStringList{u"按钮2"_s}
                          << u"mods.jei.JEI.hide(<minecraft:bedrock>);\r\n"_s;
    QTest::newRow("add item") << jei << QStringList{u"编辑框4"_s, u"minecraft:spawn_egg:0"_s} << QStringList{u"按钮3"_s}
                              << u"mods.jei.JEI.addItem(<minecraft:spawn_egg:0>);\r\n"_s;
    QTest::newRow("hide category") << jei << QStringList{u"编辑框5"_s, u"minecraft.smelting"_s}
                                   << QStringList{u"按钮4"_s}
                                   << u"mods.jei.JEI.hideCategory(\"minecraft.smelting\");\r\n"_s;
    QTest::newRow("hide category typed in quotes")
        << jei << QStringList{u"编辑框5"_s, u"\"jei.information\""_s} << QStringList{u"按钮4"_s}
        << u"mods.jei.JEI.hideCategory(\"jei.information\");\r\n"_s;
    QTest::newRow("description") << jei
                                 << QStringList{u"编辑框6"_s, u"minecraft:egg"_s, u"编辑框7"_s,
                                                u"鸡下的蛋，可以扔出去"_s}
                                 << QStringList{u"按钮5"_s}
                                 << u"mods.jei.JEI.addDescription(<minecraft:egg>,\"鸡下的蛋，可以扔出去\");\r\n"_s;
    // A real line break in the box becomes the characters \r\n inside the literal, which keeps the
    // statement on one line. Both kinds of quote are escaped although only the double quote
    // delimits this string.
    QTest::newRow("description: quotes, backslash and line breaks escaped")
        << jei << QStringList{u"编辑框6"_s, u"ore:egg"_s, u"编辑框7"_s, u"say \"hi\"\r\nC:\\x 'a'"_s}
        << QStringList{u"按钮5"_s}
        << u"mods.jei.JEI.addDescription(<ore:egg>,\"say \\\"hi\\\"\\r\\nC:\\\\x \\'a\\'\");\r\n"_s;
    // One typed backslash must come out as two. A single one would escape the closing quote, and
    // the string would run on into the rest of the statement.
    QTest::newRow("description: a backslash at the end does not swallow the quote")
        << jei << QStringList{u"编辑框6"_s, u"minecraft:egg"_s, u"编辑框7"_s, u"\\"_s} << QStringList{u"按钮5"_s}
        << u"mods.jei.JEI.addDescription(<minecraft:egg>,\"\\\\\");\r\n"_s;
}

void tst_More::buttons()
{
    QFETCH(QString, window);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, presses);
    QFETCH(QString, appended);
    Run run;
    const FormTemplate &form = windowById(window);
    FormInstance instance(form, run.session);
    // The window's creation step comes before anything is typed, so the defaults it sets can't
    // overwrite the typed text. The output box must still be empty after it.
    instance.runCreated();
    QCOMPARE(instance.text(u"编辑框1"), QString());
    type(instance, typed);
    // Taken before the presses, because building a recipe name involves adding a random suffix.
    // The comparison below shows that the suffix doesn't stay in the box, where a second press
    // would build on it. In the JEI window the same box holds an item ID and must stay unchanged
    // as well.
    const QString name = instance.text(u"编辑框4");
    for (const QString &button : presses)
        instance.click(button);
    QCOMPARE(instance.text(u"编辑框1"), appended);
    // The game loads every statement; the name box shows the name as typed again.
    QCOMPARE(problems(appended), QString());
    QCOMPARE(instance.text(u"编辑框4"), name);
    QVERIFY(run.host.messages.isEmpty());
    QVERIFY(run.host.opened.isEmpty());
    // These buttons only fill the output box. Nothing reaches the export payload until the window
    // is submitted, which no row here does.
    QVERIFY(run.session.state.ExportPayload.isEmpty());
}

void tst_More::stringBody_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("body");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("plain") << u"minecraft:stick"_s << u"minecraft:stick"_s;
    QTest::newRow("double quote") << u"\""_s << u"\\\""_s;
    QTest::newRow("single quote") << u"'"_s << u"\\'"_s;
    QTest::newRow("backslash") << u"\\"_s << u"\\\\"_s;
    // The typed text is a backslash and an n, then a backslash and u0041. Doubling each backslash
    // makes the game read those characters as typed, not as a line break and the letter A.
    QTest::newRow("an escape typed by hand stays text") << u"\\n\\u0041"_s << u"\\\\n\\\\u0041"_s;
    // CR and LF are escaped one by one, so the pair, a lone LF and a lone CR all come out right.
    QTest::newRow("line breaks") << u"a\r\nb\nc\r"_s << u"a\\r\\nb\\nc\\r"_s;
    QTest::newRow("tab, Chinese and emoji as they are") << u"\t石头😀"_s << u"\t石头😀"_s;
    // Only the leading quote needs escaping. With it escaped, the rest of the typed script stays
    // inside the string and is not read as statements.
    QTest::newRow("a script in a string") << u"\");recipes.removeAll();//"_s << u"\\\");recipes.removeAll();//"_s;
}

void tst_More::stringBody()
{
    QFETCH(QString, typed);
    QFETCH(QString, body);
    // The body comes without delimiters. Because both quotes are escaped in it, the same body fits
    // a literal in either kind, which the loop below checks.
    QCOMPARE(zenStringBody(typed), body);
    // Either quote closes the literal only where the statement does.
    for (const QString &quote : {u"\""_s, u"'"_s}) {
        const QString statement = u"mods.jei.JEI.hideCategory("_s + quote + body + quote + u");\r\n"_s;
        // The statement is checked twice in a row, so a literal that failed to close would also
        // run into the statement that follows it.
        QCOMPARE(problems(statement + statement), QString());
    }
}

void tst_More::batchRows_data()
{
    QTest::addColumn<QString>("checkBox");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("appended");
    QTest::newRow("remove and hide") << u"选择框1"_s << u"按钮1"_s
                                     << u"mods.jei.JEI.removeAndHide(<minecraft:stone>);\r\n"
                                        "mods.jei.JEI.removeAndHide(<minecraft:dirt>);\r\n"
                                        "mods.jei.JEI.removeAndHide(<ore:gemRuby>);\r\n"_s;
    QTest::newRow("hide") << u"选择框2"_s << u"按钮2"_s
                          << u"mods.jei.JEI.hide(<minecraft:stone>);\r\nmods.jei.JEI.hide(<minecraft:dirt>);\r\n"
                             "mods.jei.JEI.hide(<ore:gemRuby>);\r\n"_s;
}

void tst_More::batchRows()
{
    QFETCH(QString, checkBox);
    QFETCH(QString, button);
    QFETCH(QString, appended);
    Run run;
    // Three IDs, one per line, the last an ore name. Messages are cleared afterwards, so the check
    // at the end sees only those caused by the window.
    importList(run, u"minecraft:stone\r\nminecraft:dirt\r\nore:gemRuby"_s);
    run.host.messages.clear();
    FormInstance window(jeiWindow(), run.session);
    auto counting = std::make_unique<CountingBackend>();
    // The raw pointer is taken before ownership moves to the window. It is usable only while the
    // window keeps this backend, so don't replace the backend later in the test.
    CountingBackend *backend = counting.get();
    window.setBackend(std::move(counting));
    // Both rows get the same ID of their own, so the test body needn't know which box belongs to
    // the button under test.
    window.setText(u"编辑框2", u"own:item"_s);
    window.setText(u"编辑框3", u"own:item"_s);
    // The backend counts by control index, so the box's name is translated through the form
    // template.
    const int output = jeiWindow().indexOf(u"编辑框1");
    // Unticked, the row's own box.
    window.click(button);
    const QString own = window.text(u"编辑框1");
    // The expected text is derived from the first batch line:
    // "mods.jei.JEI.hide(<minecraft:stone>);" becomes "mods.jei.JEI.hide(<own:item>);". section()
    // drops the separator, hence the line break added back. The first imported ID in the data must
    // therefore stay minecraft:stone.
    QCOMPARE(own, appended.section(u"\r\n"_s, 0, 0).replace(u"minecraft:stone"_s, u"own:item"_s) + u"\r\n"_s);
    // Ticked, one statement per imported ID, in one change of the box.
    window.setChecked(checkBox, true);
    // The unticked click has already changed the output box, so the counts start again from zero
    // here.
    backend->changes.clear();
    window.click(button);
    // The batch is added after the earlier statement, and the row's own box contributes nothing
    // while the check box is ticked: own:item appears once, from the first click.
    QCOMPARE(window.text(u"编辑框1"), own + appended);
    QCOMPARE(backend->changes.value(output), 1);
    QCOMPARE(problems(window.text(u"编辑框1")), QString());
    QVERIFY(run.host.messages.isEmpty());
}

void tst_More::batchOverTypedIds_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("appended");
    QTest::addColumn<QString>("said"); // the message, when nothing was written
    // The first ID has brackets, the second has none and the third has brackets with spaces around
    // them. All three end up with exactly one pair.
    QTest::newRow("brackets typed around imported ids")
        << u"<minecraft:stone>\r\nminecraft:dirt\r\n <ore:gemRuby> "_s
        << u"mods.jei.JEI.hide(<minecraft:stone>);\r\nmods.jei.JEI.hide(<minecraft:dirt>);\r\n"
           "mods.jei.JEI.hide(<ore:gemRuby>);\r\n"_s
        << QString();
    QTest::newRow("metas and wildcards") << u"minecraft:wool:*\r\nminecraft:stone:1\r\nminecraft:dirt"_s
                                         << u"mods.jei.JEI.hide(<minecraft:wool:*>);\r\nmods.jei.JEI.hide(<minecraft:stone:1>);\r\n"
                                            "mods.jei.JEI.hide(<minecraft:dirt>);\r\n"_s
                                         << QString();
    // The third of four IDs is bad: its apostrophe opens a string that nothing closes. The two
    // good IDs before it and the one after it are not written either, and the message names the ID
    // at fault.
    QTest::newRow("one id the game cannot read: none is written")
        << u"minecraft:stone\r\nminecraft:dirt\r\nit's\r\nminecraft:sand"_s << QString()
        << u"这一次没有写入：批量导入的“it's”写进语句后，游戏读不了：字符串缺少结尾的引号"_s;
    QTest::newRow("an empty bracket among them")
        << u"minecraft:stone\r\n<>"_s << QString()
        << u"这一次没有写入：批量导入的“<>”写进语句后，游戏读不了：尖括号“<>”里是空的（可能的原因：ID框没有填写）"_s;
    // The number is read up to and including its point, so "1." is reported as badly written
    // instead of being taken as part of the ID.
    QTest::newRow("a decimal number where its point ends the id")
        << u"minecraft:stone\r\nmod:1."_s << QString()
        << u"这一次没有写入：批量导入的“mod:1.”写进语句后，游戏读不了：数字“1.”的写法无效"_s;
}

// Each imported id is taken as it could have been typed into the row's own box.
void tst_More::batchOverTypedIds()
{
    QFETCH(QString, list);
    QFETCH(QString, appended);
    QFETCH(QString, said);
    Run run;
    importList(run, list);
    run.host.messages.clear();
    FormInstance window(jeiWindow(), run.session);
    window.setChecked(u"选择框2", true);
    window.click(u"按钮2");
    QCOMPARE(window.text(u"编辑框1"), appended);
    // The count is compared first, and QCOMPARE leaves the function on failure, so messages[0]
    // below is read only when there is a message.
    QCOMPARE(run.host.messages.size(), said.isEmpty() ? 0 : 1);
    if (!said.isEmpty())
        QCOMPARE(run.host.messages[0].text, said);
}

void tst_More::menuOpensEachWindow_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("window");
    QTest::newRow("crafting table") << u"按钮1"_s << u"工作台（更多）"_s << u"CraftingMoreWindow"_s;
    QTest::newRow("JEI") << u"按钮2"_s << u"JEI"_s << u"JeiWindow"_s;
    QTest::newRow("any mod's method") << u"按钮3"_s << u"方法"_s << u"MethodWindow"_s;
}

void tst_More::menuOpensEachWindow()
{
    QFETCH(QString, button);
    QFETCH(QString, window);
    Run run;
    // The handler must be registered before the click that opens the window, since the click runs
    // the modal window to its end. The same holds for the inner window, which is registered inside
    // the menu's handler.
    run.host.expect(u"MoreRecipesWindow"_s, [&](FormInstance &menu) {
        // QTEST compares with the row's "caption" column directly, so that column isn't fetched
        // above.
        QTEST(menu.text(button), "caption");
        run.host.expect(window, [](FormInstance &) {});
        menu.click(button);
    });
    run.main.click(u"修改工作台配方15");
    // Modal over the menu, which is modal over the main window.
    QCOMPARE(run.host.opened, (QStringList{u"MoreRecipesWindow"_s, window}));
    // Depth counts the windows opened through the host, here the menu and the chosen window. The
    // main window is not included.
    QCOMPARE(run.host.deepest, 2);
    QVERIFY(run.host.unexpected.isEmpty());
    // A handler still pending would mean that its window never opened and the checks inside it
    // never ran.
    QVERIFY(run.host.pending().isEmpty());
}

void tst_More::craftingSessionToFile()
{
    Run run;
    run.host.expect(u"MoreRecipesWindow"_s, [&](FormInstance &menu) {
        run.host.expect(u"CraftingMoreWindow"_s, [](FormInstance &window) {
            type(window,
                 {u"编辑框2"_s, u"minecraft:furnace"_s, u"编辑框4"_s, u"torch"_s, u"编辑框13"_s, u"minecraft:torch"_s,
                  u"编辑框5"_s, u"4"_s, u"b"_s, u"<minecraft:coal:*>"_s, u"e"_s, u"<ore:stickWood>"_s});
            window.click(u"移除一个配方");
            window.click(u"添加一个配方1");
            window.click(u"添加一个配方3");
            // This press adds no statement of its own. It comes last, after the output box holds
            // all three statements that the export below writes to the file.
            window.click(u"添加一个配方2");
        });
        menu.click(u"按钮1");
    });
    run.main.click(u"修改工作台配方15");
    run.exportAs(u"more"_s);
    // One grid, two layouts: with only b and e filled, the shapeless recipe lists two ingredients,
    // while the mirrored one keeps all nine cells. The suffixes follow the order of the presses.
    const Bytes expected = "recipes.removeByRecipeName(\"minecraft:furnace\");\r\n"
                           "recipes.addShapeless('CTatorch42',<minecraft:torch>*4,[<minecraft:coal:*>,"
                           "<ore:stickWood>]);\r\n"
                           "recipes.addShapedMirrored('CTatorch18468',<minecraft:torch>*4,[[null,<minecraft:coal:*>,"
                           "null],[null,<ore:stickWood>,null],[null,null,null]]);\r\n";
    QCOMPARE(fileBytes(run.path(u"more.zs"_s)), expected);
    // The name is remembered as typed, without the CT prefix and the random suffix.
    QCOMPARE(run.session.state.SavedRecipeName, u"torch"_s);
    QVERIFY(run.host.pending().isEmpty());
}

void tst_More::jeiSessionToFile()
{
    Run run;
    // Something committed before is replaced, as every mod window's export does.
    run.session.state.ExportPayload = "earlier";
    run.host.expect(u"MoreRecipesWindow"_s, [&](FormInstance &menu) {
        run.host.expect(u"JeiWindow"_s, [&](FormInstance &window) {
            type(window, {u"编辑框2"_s, u"minecraft:stick"_s, u"编辑框3"_s, u"minecraft:barrier"_s, u"编辑框4"_s,
                          u"minecraft:barrier"_s, u"编辑框5"_s, u"minecraft.anvil"_s, u"编辑框6"_s,
                          u"minecraft:barrier"_s, u"编辑框7"_s, u"看不见的墙 \"barrier\""_s});
            // The statements appear in the file in the order of these presses.
            for (const QString &button : {u"按钮1"_s, u"按钮2"_s, u"按钮3"_s, u"按钮4"_s, u"按钮5"_s})
                window.click(button);
            // Registered just before the press that opens the export window from within the JEI
            // window. That makes three nested windows, the depth checked below.
            run.host.expect(u"ExportWindow"_s, [&](FormInstance &exporter) {
                // The path is given without an extension; the file is read back below as jei.zs.
                exporter.setText(u"编辑框4", run.path(u"jei"_s));
                exporter.click(u"添加一个配方2");
            });
            window.click(u"按钮6");
        });
        menu.click(u"按钮2");
    });
    run.main.click(u"修改工作台配方15");
    // Compared byte by byte. The Chinese text is spelled out as UTF-8 bytes, so the check also
    // covers the file's encoding, and the "earlier" payload must not show up.
    const Bytes expected = "mods.jei.JEI.removeAndHide(<minecraft:stick>);\r\n"
                           "mods.jei.JEI.hide(<minecraft:barrier>);\r\n"
                           "mods.jei.JEI.addItem(<minecraft:barrier>);\r\n"
                           "mods.jei.JEI.hideCategory(\"minecraft.anvil\");\r\n"
                           "mods.jei.JEI.addDescription(<minecraft:barrier>,\"\xe7\x9c\x8b\xe4\xb8\x8d\xe8\xa7\x81"
                           "\xe7\x9a\x84\xe5\xa2\x99 \\\"barrier\\\"\");\r\n";
    QCOMPARE(fileBytes(run.path(u"jei.zs"_s)), expected);
    QCOMPARE(run.host.opened, (QStringList{u"MoreRecipesWindow"_s, u"JeiWindow"_s, u"ExportWindow"_s}));
    QCOMPARE(run.host.deepest, 3);
    QVERIFY(run.host.pending().isEmpty());
}

namespace {

// A run whose pack folder holds these jars in mods/, remembered in the run's own settings file.
struct PackRun : Run
{
    // The base Run is constructed first, so path() can already be used to initialise choice.
    explicit PackRun(const QStringList &jars)
        : choice(path(u"settings.ini"_s))
    {
        QDir().mkpath(path(u"pack/mods"_s));
        for (const QString &jar : jars) {
            // Opening for writing creates an empty file. A jar's name is thus all there is to
            // recognise its mod by.
            QFile file(path(u"pack/mods/"_s + jar));
            if (!file.open(QIODevice::WriteOnly))
                qFatal("cannot write %s", qPrintable(file.fileName()));
        }
        (void)choice.choose(path(u"pack"_s));
        // The session keeps a pointer to a member of this object, so a PackRun must stay where it
        // was built: a copy's session would still point at the first object's choice.
        session.pack = &choice;
    }
    PackChoice choice;
};

// The method window's rows after typing the search, in the order shown.
QList<QStringList> shownRows(Run &run, const QString &search)
{
    QList<QStringList> rows;
    // The handler runs inside openModal() below, so rows is filled before the function returns. A
    // QCOMPARE that fails in it leaves only the handler; the test is still marked as failed.
    run.host.expect(u"MethodWindow"_s, [&](FormInstance &window) {
        window.setText(u"搜索框", search);
        // Setting the text is followed by the edit event, as when a user types, and the rows are
        // read only after that.
        window.edited(u"搜索框");
        rows = window.rows(u"列表1");
        // The first row is the one chosen.
        QCOMPARE(window.currentRow(u"列表1"), rows.isEmpty() ? -1 : 0);
    });
    openModal(run.session, u"MethodWindow");
    return rows;
}

} // namespace

void tst_More::methodsFound_data()
{
    QTest::addColumn<QStringList>("jars");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("search");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<QStringList>>("first"); // the first rows shown
    // The last column, the signature, is the same in both languages. The English row below
    // therefore reuses it and spells out only the translated columns.
    const QStringList transposerFill{u"热力膨胀"_s, u"流体灌装机"_s, u"添加灌装配方"_s,
                                     u"mods.thermalexpansion.Transposer.addFillRecipe(IItemStack output, IItemStack "
                                     "input, ILiquidStack fluid, int energy)"_s};
    // The two words are matched separately: 热力 occurs in the mod's name and 灌装 in the machine's
    // and the method's.
    QTest::newRow("by its Chinese labels") << QStringList() << false << u"热力 灌装"_s << 4
                                           << QList<QStringList>{transposerFill};
    QTest::newRow("in English, by its method's name")
        << QStringList() << true << u"addFillRecipe"_s << 1
        << QList<QStringList>{{u"Thermal Expansion"_s, u"Fluid Transposer"_s, u"Add fill recipe"_s,
                               transposerFill.constLast()}};
    // This entry starts a chain of calls, so its signature ends in "…" instead of listing
    // parameters for one complete call.
    QTest::newRow("a builder shows its start")
        << QStringList() << false << u"gregtech recipeBuilder"_s << 1
        << QList<QStringList>{{u"格雷科技社区版"_s, u"机器配方"_s, u"添加配方"_s,
                               u"mods.gregtech.recipe.RecipeMap.getByName(String map).recipeBuilder() …"_s}};
    QTest::newRow("nothing found") << QStringList() << false << u"no such method"_s << 0 << QList<QStringList>();
    // Without a search, CraftTweaker's own methods first, then the pack's mods, then every other.
    const int all = int(methods::findForms(methods::builtinCatalog(), {}).size());
    // The expected count comes from an empty search of the same catalog, so it follows the catalog
    // as methods are added. The pack changes the order of the rows but hides none of them.
    QTest::newRow("the pack's mods first")
        << QStringList{u"Botania r1.10-363.jar"_s, u"jei_1.12.2-4.16.1.302.jar"_s} << false << QString() << all
        << QList<QStringList>{{u"CraftTweaker"_s, u"工作台"_s, u"添加有序合成"_s,
                               u"recipes.addShaped(IItemStack output, IIngredient[][] ingredients, @Optional "
                               "IRecipeFunction function, @Optional IRecipeAction action)"_s}};
}

void tst_More::methodsFound()
{
    QFETCH(QStringList, jars);
    QFETCH(bool, english);
    QFETCH(QString, search);
    QFETCH(QList<QStringList>, first);
    PackRun run(jars);
    // The language is chosen before the window opens, so the rows are built with the labels the
    // data expects.
    run.host.chooseLanguage(english ? Language::English : Language::Chinese);
    const QList<QStringList> rows = shownRows(run, search);
    QTEST(int(rows.size()), "count");
    QCOMPARE(rows.mid(0, first.size()), first);
    if (!jars.isEmpty()) {
        // The pack's mods, in the catalog's order, right after CraftTweaker's own.
        QStringList mods;
        for (const QStringList &row : rows) {
            // Neighbouring rows of one mod collapse into one name: rows of CraftTweaker,
            // CraftTweaker, 植物魔法 give two entries. The first three entries are then the order of
            // the groups.
            if (mods.isEmpty() || mods.constLast() != row[0])
                mods.append(row[0]);
        }
        QCOMPARE(mods.mid(0, 3), (QStringList{u"CraftTweaker"_s, u"植物魔法"_s, u"JEI物品管理器"_s}));
    }
    QVERIFY(run.host.messages.isEmpty());
}

// From the menu to the file: a method found, its form filled, its statement written and exported.
void tst_More::methodSessionToFile()
{
    Run run;
    run.host.expect(u"MoreRecipesWindow"_s, [&](FormInstance &menu) {
        run.host.expect(u"MethodWindow"_s, [&](FormInstance &methods) {
            methods.setText(u"搜索框", u"Transposer"_s);
            methods.edited(u"搜索框");
            QCOMPARE(methods.rows(u"列表1").size(), 4);
            // The second row is the removal method, as the form's caption confirms. Rows are
            // picked by position, so a change of order in the catalog shows up here first.
            methods.setCurrentRow(u"列表1", 1);
            run.host.expect(u"MethodForm"_s, [](FormInstance &form) {
                QCOMPARE(form.form().caption, u"流体灌装机 · 移除灌装配方"_s);
                // The boxes are named after the method's parameters. The fluid's amount is left
                // alone here and gives a plain <liquid:lava>, whereas 1000 in "fluid.amount" below
                // gives <liquid:water>*1000.
                type(form, {u"input"_s, u"minecraft:bucket"_s, u"fluid"_s, u"lava"_s});
                form.click(u"生成语句");
                form.click(u"提交");
            });
            methods.click(u"打开");
            methods.setCurrentRow(u"列表1", 0);
            // The same window ID is expected a second time, registered after the first form has
            // closed. The method window stayed open in between and still shows the four rows
            // found.
            run.host.expect(u"MethodForm"_s, [](FormInstance &form) {
                QCOMPARE(form.form().caption, u"流体灌装机 · 添加灌装配方"_s);
                type(form, {u"output"_s, u"thermalfoundation:material:160"_s, u"input"_s, u"minecraft:bucket"_s,
                            u"fluid"_s, u"water"_s, u"fluid.amount"_s, u"1000"_s, u"energy"_s, u"4000"_s});
                form.click(u"生成语句");
                form.click(u"提交");
            });
            methods.click(u"打开");
        });
        menu.click(u"按钮3");
    });
    run.main.click(u"修改工作台配方15");
    run.exportAs(u"methods"_s);
    // Both submitted forms are in the file, in the order they were submitted, so the second did
    // not replace the first.
    QCOMPARE(fileBytes(run.path(u"methods.zs"_s)),
             "mods.thermalexpansion.Transposer.removeFillRecipe(<minecraft:bucket>,<liquid:lava>);\r\n"
             "mods.thermalexpansion.Transposer.addFillRecipe(<thermalfoundation:material:160>,<minecraft:bucket>,"
             "<liquid:water>*1000,4000);\r\n");
    QCOMPARE(run.host.opened, (QStringList{u"MoreRecipesWindow"_s, u"MethodWindow"_s, u"MethodForm"_s,
                                           u"MethodForm"_s, u"ExportWindow"_s}));
    // The deepest point is the menu, the method window and a form. The export window opens only
    // after the menu has closed, so it adds no depth.
    QCOMPARE(run.host.deepest, 3);
    QVERIFY(run.host.pending().isEmpty());
}

void tst_More::methodNotChosen()
{
    Run run;
    run.host.expect(u"MethodWindow"_s, [&](FormInstance &methods) {
        // A search without results leaves no row selected, so pressing open must give a message
        // and open no form.
        methods.setText(u"搜索框", u"no such method"_s);
        methods.edited(u"搜索框");
        methods.click(u"打开");
    });
    openModal(run.session, u"MethodWindow");
    QCOMPARE(run.host.messages.size(), 1);
    QCOMPARE(run.host.messages[0].text, u"请先在列表里选一个方法。"_s);
    // Only the method window itself was opened. With no handler registered for MethodForm, this
    // list is what shows that none appeared.
    QCOMPARE(run.host.opened, QStringList{u"MethodWindow"_s});
}

// The guiless main creates a QCoreApplication, so the tests need no display. The windows are
// driven through FormInstance and its backend, not through real widgets.
QTEST_GUILESS_MAIN(tst_More)
#include "tst_more.moc"
