// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever is typed into whatever box of whatever window, every press writes nothing, or what the game reads.
#include "check/check.h"
#include "scripted_host.h"

#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace qm;
using namespace qm::test;

namespace {

// What users type where it does not belong, or where the window adds it itself.
struct Awkward
{
    const char *name;
    const char16_t *text;
};
const Awkward awkwardTexts[] = {
    {"quotes", u"it's a \"quoted\" name"},
    {"backslash path", u"C:\\path\\to\\x"},
    {"a trailing backslash", u"name\\"},
    {"brackets typed", u"<ore:ingotIron>"},
    {"brackets typed twice", u"<<minecraft:stone>>"},
    {"kind prefix typed", u"<gas:hydrogen>"},
    {"liquid prefix typed", u"<liquid:water>"},
    {"kind prefix twice", u"gas:gas:hydrogen"},
    {"empty", u""},
    {"blanks", u"   "},
    {"garbage", u"abc"},
    {"spaced number", u"1 000"},
    {"decimal", u"0.5"},
    {"negative", u"-1"},
    {"a number too large", u"99999999999999999999999"},
    {"required left", u"必填"},
    {"Chinese name", u"阶段一"},
    {"name with a space", u"stage one"},
    {"mesh typed by hand", u"Diamond Mesh"},
    {"line break", u"a\r\nb"},
    {"null", u"null"},
    {"a script in a box", u"x\");recipes.removeAll();//"},
};

// What the press step says when it writes nothing.
const Msg refusals[] = {
    Msg::EmptyWholeNumber,   Msg::NotAWholeNumber,     Msg::EmptySignedNumber,    Msg::NotASignedNumber,
    Msg::EmptyDecimalNumber, Msg::NotADecimalNumber,   Msg::StillRequired,        Msg::NotAnItem,
    Msg::NotANamePart,       Msg::NameStartsWithDigit, Msg::StatementNotReadable, Msg::ImportedIdNotReadable,
};

// A box the user types into.
bool isTyped(const ControlSpec &control)
{
    if (!control.isVisibleControl())
        return false;
    return (control.kind == ControlKind::EditBox && !control.is(ControlFlag::MultiLine))
           || (control.kind == ControlKind::ComboBox && control.is(ControlFlag::EditableCombo));
}

// What a user would type into the box.
QString realistic(const ControlSpec &control)
{
    if (control.is(ControlFlag::IntegerBox))
        return control.is(ControlFlag::NotNegative) ? u"2"_s : u"-1"_s;
    if (control.is(ControlFlag::NumberBox))
        return control.is(ControlFlag::NotNegative) ? u"0.5"_s : u"-0.5"_s;
    if (!control.idBox.kind)
        return u"s1"_s;
    static const char16_t *const ids[] = {u"minecraft:stone", u"minecraft:stone",  u"water",
                                          u"hydrogen",        u"minecraft:zombie", u"ore:ingotIron"};
    const QString id = QString::fromUtf16(ids[int(*control.idBox.kind)]);
    return control.idBox.form == IdForm::Bracketed ? u'<' + id + u'>' : id;
}

void fillRealistically(FormInstance &window)
{
    for (const ControlSpec &control : window.form().controls) {
        if (control.kind == ControlKind::EditBox && isTyped(control))
            window.setText(control.name, realistic(control));
        else if (control.kind == ControlKind::ComboBox && !control.items.isEmpty())
            window.setText(control.name, control.items.constFirst());
    }
}

// The fusion document's records as they were added: each one must read on its own.
QString recordProblem(const QString &added)
{
    const qsizetype first = added.indexOf(u'{');
    const qsizetype last = added.lastIndexOf(u'}');
    if (first < 0 || last < first)
        return {};
    const QList<check::Problem> problems =
        check::checkFusionDocument(textToBytes(u'[' + added.mid(first, last + 1 - first) + u']'));
    return problems.isEmpty() ? QString() : check::describe(problems.first()).chinese();
}

// Everything the window writes to: its boxes that hold a script or the fusion document, and the Mekanism script.
struct Outputs
{
    QStringList scripts;
    QString fusion;
};

Outputs outputsOf(FormInstance &window)
{
    Outputs outputs{{window.state().MekanismScript}, {}};
    for (const ControlSpec &control : window.form().controls) {
        if (control.is(ControlFlag::HoldsScript))
            outputs.scripts.append(window.text(control.name));
        else if (control.is(ControlFlag::HoldsFusionDocument))
            outputs.fusion = window.text(control.name);
    }
    return outputs;
}

bool reads(const QString &script)
{
    return check::checkScript(textToBytes(script)).isEmpty();
}

// Presses every button of the window in the order of its table; after each press every script the window
// writes to still reads, and every record added to the fusion document reads. Empty when all is well.
QString pressEverything(FormInstance &window)
{
    for (const ButtonHandler &click : window.form().clicks) {
        const Outputs before = outputsOf(window);
        window.click(click.button);
        const Outputs after = outputsOf(window);
        for (qsizetype i = 0; i < after.scripts.size(); ++i) {
            if (reads(before.scripts.value(i)) && !reads(after.scripts[i])) {
                const check::Problem problem = check::checkScript(textToBytes(after.scripts[i])).first();
                return click.button + u" wrote what the game cannot read: "_s + check::describe(problem).chinese()
                       + u"\n"_s + after.scripts[i];
            }
        }
        if (after.fusion.startsWith(before.fusion)) {
            if (const QString problem = recordProblem(after.fusion.mid(before.fusion.size())); !problem.isEmpty())
                return click.button + u" wrote a record the mod cannot read: "_s + problem + u"\n"_s + after.fusion;
        }
    }
    return {};
}

// The state of a fresh opening that keeps the run's import.
void startOver(RunState &state)
{
    RunState fresh;
    fresh.ImportedIdText = state.ImportedIdText;
    fresh.ImportedIdCount = state.ImportedIdCount;
    state = fresh;
}

void tickEveryBatch(FormInstance &window)
{
    for (const ControlSpec &control : window.form().controls) {
        if (control.kind == ControlKind::CheckBox)
            window.setChecked(control.name, true);
    }
}

// Every window but the export window, whose box names the file it writes.
void addWindows()
{
    QTest::addColumn<QString>("window");
    for (const FormTemplate *form : allWindows()) {
        if (form->id != u"ExportWindow")
            QTest::newRow(qPrintable(form->id)) << form->id;
    }
}

} // namespace

class tst_StatementsLoad : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void realisticTextsAreWritten_data();
    void realisticTextsAreWritten();
    void awkwardTextsAreWrittenReadableOrNotAtAll_data();
    void awkwardTextsAreWrittenReadableOrNotAtAll();
    void textBoxesTakeAnyText_data();
    void textBoxesTakeAnyText();
};

void tst_StatementsLoad::realisticTextsAreWritten_data()
{
    addWindows();
}

// What a user would type: every press writes, and what it writes reads.
void tst_StatementsLoad::realisticTextsAreWritten()
{
    QFETCH(QString, window);
    const FormTemplate &form = *windowCatalog().value(window);
    Run run;
    importList(run, u"minecraft:stone\r\n<minecraft:dirt>"_s);
    for (const bool ticked : {false, true}) {
        startOver(run.session.state);
        run.host.messages.clear();
        FormInstance instance(form, run.session);
        instance.runCreated();
        fillRealistically(instance);
        if (ticked)
            tickEveryBatch(instance);
        const QString problem = pressEverything(instance);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        for (const ShownMessage &message : std::as_const(run.host.messages))
            QVERIFY2(std::find(std::begin(refusals), std::end(refusals), message.message.id()) == std::end(refusals),
                     qPrintable(message.text));
    }
}

void tst_StatementsLoad::awkwardTextsAreWrittenReadableOrNotAtAll_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("typed");
    for (const FormTemplate *form : allWindows()) {
        if (form->id == u"ExportWindow")
            continue;
        for (const Awkward &awkward : awkwardTexts)
            QTest::addRow("%s, %s", qPrintable(form->id), awkward.name) << form->id << QString::fromUtf16(awkward.text);
    }
}

// Each box in turn holds the awkward text, every other box a realistic one; once with the batch switches off,
// once with them on over an import that holds the text too.
void tst_StatementsLoad::awkwardTextsAreWrittenReadableOrNotAtAll()
{
    QFETCH(QString, window);
    QFETCH(QString, typed);
    const FormTemplate &form = *windowCatalog().value(window);
    Run run;
    const bool oneLine = !typed.contains(u'\n') && !typed.trimmed().isEmpty();
    importList(run, u"minecraft:stone\r\n"_s + (oneLine ? typed : u"<minecraft:dirt>"_s));
    for (const ControlSpec &box : form.controls) {
        if (!isTyped(box))
            continue;
        for (const bool ticked : {false, true}) {
            startOver(run.session.state);
            FormInstance instance(form, run.session);
            instance.runCreated();
            fillRealistically(instance);
            instance.setText(box.name, typed);
            if (ticked)
                tickEveryBatch(instance);
            const QString problem = pressEverything(instance);
            QVERIFY2(problem.isEmpty(), qPrintable(box.name + (ticked ? u" (batch): "_s : u": "_s) + problem));
        }
    }
}

void tst_StatementsLoad::textBoxesTakeAnyText_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("typed");
    const char16_t *const texts[] = {u"it's a \"quoted\" name",      u"C:\\path\\to\\x", u"name\\", u"阶段 一",
                                     u"x\");recipes.removeAll();//", u"a\r\nb"};
    for (const FormTemplate *form : allWindows()) {
        if (form->id == u"ExportWindow")
            continue;
        for (const char16_t *text : texts) {
            const QString typed = QString::fromUtf16(text);
            QTest::addRow("%s, %s", qPrintable(form->id), qPrintable(typed)) << form->id << typed;
        }
    }
}

// A box that takes no ID and no number (a stage, a recipe's name, a description) stands in a string: whatever it
// holds is written, escaped. Only the last part of a script's name, which is no string, takes a name alone.
void tst_StatementsLoad::textBoxesTakeAnyText()
{
    QFETCH(QString, window);
    QFETCH(QString, typed);
    const FormTemplate &form = *windowCatalog().value(window);
    for (const ControlSpec &box : form.controls) {
        if (!isTyped(box) || box.kind != ControlKind::EditBox || box.idBox.kind || box.isNumberBox())
            continue;
        Run run;
        FormInstance instance(form, run.session);
        instance.runCreated();
        fillRealistically(instance);
        instance.setText(box.name, typed);
        const QString problem = pressEverything(instance);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        for (const ShownMessage &message : std::as_const(run.host.messages)) {
            const Msg said = message.message.id();
            QVERIFY2(said == Msg::NotANamePart
                         || std::find(std::begin(refusals), std::end(refusals), said) == std::end(refusals),
                     qPrintable(box.name + u": "_s + message.text));
        }
    }
}

QTEST_GUILESS_MAIN(tst_StatementsLoad)
#include "tst_statements_load.moc"
