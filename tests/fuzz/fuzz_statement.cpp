// SPDX-License-Identifier: GPL-3.0-or-later
// The statement renderer over arbitrary control texts, and every window of the catalog clicked through
// with arbitrary texts in its boxes.
#include "fuzz_support.h"

#include "app/catalog.h"
#include "check/check.h"
#include "core/statement.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace qm;

namespace {

const FormTemplate &rowWindow()
{
    static const FormTemplate form =
        makeForm("FuzzRow", "row", {400, 300},
                 {
                     editBox("a", {0, 0, 10, 10}),
                     editBox("b", {0, 0, 10, 10}),
                     comboBox("c", {0, 0, 10, 10}, ComboStyle::Editable, {"x", "y"}),
                     multiLineBox("out", {0, 0, 10, 10}, ScrollBar::Vertical),
                     button("add", {0, 0, 10, 10}, "add"),
                 },
                 {on("add", appendToBox("out", {"mods.x.add(<", ctl("a"), ">,\"", ctl("b"), "\",", ctl("c"), ",",
                                                ctl("a"), ",", buf(&RunState::SavedRecipeName), ");\r\n"}))});
    return form;
}

// The typed texts appear in order between the fixed fragments, verbatim but for the brackets typed around the
// one that the statement brackets itself, and each press appends once more.
void checkRender(Session &session, const QStringList &texts)
{
    FormInstance window(rowWindow(), session);
    const Text a = texts.value(0), b = texts.value(1), c = texts.value(2), saved = texts.value(3);
    window.setText(u"a", a);
    window.setText(u"b", b);
    window.setText(u"c", c);
    window.setText(u"out", texts.value(4));
    session.state.SavedRecipeName = saved;
    const Text statement =
        u"mods.x.add(<"_s + bracketBody(a) + u">,\""_s + b + u"\","_s + c + u","_s + a + u","_s + saved + u");\r\n"_s;
    window.click(u"add");
    FUZZ_CHECK(window.text(u"out") == texts.value(4) + statement);
    window.click(u"add");
    FUZZ_CHECK(window.text(u"out") == texts.value(4) + statement + statement);
}

// Whatever is typed, an escaped string argument ends where the statement ends it, in either quotes: the
// game's parser reads the statement, and the next one, without a problem.
void checkEscaped(const QStringList &texts)
{
    Text script;
    for (const Text &text : texts) {
        const Text body = zenStringBody(text);
        script += u"mods.jei.JEI.addDescription(<minecraft:egg>,\""_s + body + u"\");\r\n"_s;
        script += u"recipes.addShapeless('CTa"_s + body + u"1',<minecraft:egg>*1,[]);\r\n"_s;
    }
    FUZZ_CHECK(check::checkScript(textToBytes(script)).isEmpty());
}

bool reads(const Text &script)
{
    return check::checkScript(textToBytes(script)).isEmpty();
}

// Every window but the export window (whose path box would name any file on the disk), every text control
// filled, every button pressed: nothing may crash, and the run keeps its buffers valid. A box that holds a
// script keeps what the window put into it: whatever the other boxes hold, a script the game reads before a
// press still reads after it, and so does the Mekanism script.
void clickEverything(Session &session, const QStringList &texts)
{
    int next = 0;
    for (const FormTemplate *form : allWindows()) {
        if (form->id == u"ExportWindow")
            continue;
        FormInstance window(*form, session);
        window.runCreated();
        QStringList scripts;
        for (const ControlSpec &control : form->controls) {
            if (control.is(ControlFlag::HoldsScript))
                scripts.append(control.name);
            else if (control.kind == ControlKind::EditBox || control.kind == ControlKind::ComboBox)
                window.setText(control.name, texts.value(next++ % std::max<qsizetype>(1, texts.size())));
            else if (control.kind == ControlKind::CheckBox)
                window.setChecked(control.name, next++ % 2);
        }
        for (const ButtonHandler &click : form->clicks) {
            QList<bool> before;
            for (const Text &box : std::as_const(scripts))
                before.append(reads(window.text(box)));
            const bool mekanism = reads(session.state.MekanismScript);
            window.click(click.button);
            for (qsizetype i = 0; i < scripts.size(); ++i)
                FUZZ_CHECK(!before[i] || reads(window.text(scripts[i])));
            // The terminal writes back whatever its box holds, by hand or not.
            FUZZ_CHECK(!mekanism || reads(session.state.MekanismScript) || form->id == u"CodeTerminalWindow");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir folder;
    NullHost host;
    // Opened windows close at once; the bulk import writes its list into a folder of its own.
    Session session(host, folder.path(), &windowCatalog());
    const QStringList texts = QString::fromUtf8(fuzz::bytesOf(data, size)).split(QChar(0));
    checkRender(session, texts);
    checkRender(session, fuzz::rawUtf16(data, size).split(QChar(0)));
    checkEscaped(texts);
    checkEscaped(fuzz::rawUtf16(data, size).split(QChar(0)));
    clickEverything(session, texts);
    return 0;
}
