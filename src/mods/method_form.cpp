// SPDX-License-Identifier: GPL-3.0-or-later
// The form of a method of the catalog, built from its types: a row for each parameter, a control for each field
// of its type (fieldsOf), read back into values for the writer when the statement is made.
#include "mods/mod_windows.h"

#include "core/statement.h"
#include "methods/writer.h"
#include "platform/file_errors.h"
#include "statements/form_filling.h"
#include "statements/replace.h"

#include <QRegularExpression>

#include <memory>

using namespace Qt::StringLiterals;

namespace qm {

namespace {

using methods::Field;
using methods::Parameter;
using methods::Shape;
using methods::ValueKind;

// The client area's columns: a row's label, then its boxes.
constexpr int left = 16;
constexpr int right = 768;
constexpr int boxes = 272;
constexpr int rowPitch = 30;
constexpr int listHeight = 96;
constexpr int expressionHeight = 48;

const char outputBox[] = "输出框";
const char writeButton[] = "生成语句";
const char commitButton[] = "提交";
// A form opened from a statement of a script.
const char replaceButton[] = "替换原语句";
const char undoButton[] = "撤销";
const char newButton[] = "作为新语句";
const char statusLabel[] = "状态";

// The IDs a field of a type completes.
IdBoxSpec idsOf(const methods::Type &type)
{
    switch (type.kind) {
    case ValueKind::Item:
    case ValueKind::WeightedItem:
        return {ids::BoxKind::Item, IdForm::Bare};
    case ValueKind::Ingredient:
    case ValueKind::OreEntry:
        return {ids::BoxKind::ItemOrOre, IdForm::Bare};
    case ValueKind::Liquid:
        return {ids::BoxKind::Fluid, IdForm::Bare};
    case ValueKind::Gas:
        return {ids::BoxKind::Gas, IdForm::Bare};
    case ValueKind::Entity:
        return {ids::BoxKind::Entity, IdForm::Bare};
    case ValueKind::Block:
    case ValueKind::BlockState:
        return {ids::BoxKind::Block, IdForm::Bare};
    default:
        return {};
    }
}

// The suffix of a field's control after its parameter's name; the first field has none.
QString fieldSuffix(Field field)
{
    switch (field) {
    case Field::Amount:
        return u".amount"_s;
    case Field::Tag:
        return u".tag"_s;
    case Field::Chance:
        return u".chance"_s;
    default:
        return {};
    }
}

// The caption of a field's box, where the row shows one; the first field's is the row's label.
const char *fieldCaption(Field field)
{
    switch (field) {
    case Field::Amount:
        return "数量";
    case Field::Tag:
        return "NBT";
    case Field::Chance:
        return "概率";
    default:
        return "";
    }
}

// How a parameter's value is read back from the form.
struct ParameterControls
{
    Parameter parameter;
    QString name;       // its first control: a box, a list or a grid
    QStringList fields; // a value's: the control of each of its fields, in order
    bool receiver = false;
    bool flagBox = false; // a required boolean: a check box
};

// A builder step's controls: its parameters' rows, a check box for one without parameters, or one list of
// rows for a repeated step, its parameters' fields side by side.
struct StepControls
{
    QList<ParameterControls> parameters;
    QString checkBox;
    QString repeatedList;
};

// A statement of a script the form was opened from, and what it can put back.
struct FromScript
{
    statements::Filling filling;
    statements::Edit edit;
    QString shown;          // the file as the window names it
    QList<QByteArray> undo; // the bytes each replacement wrote over, the last one last
};

struct Plan
{
    methods::FormRef form;
    QList<ParameterControls> parameters; // of the signature, or of the builder's start
    QList<StepControls> steps;
    std::shared_ptr<FromScript> script;
};

// Lays the controls out from the top down.
class Layout
{
public:
    QList<ControlSpec> controls;
    int y = 8;

    // A unique control name from a wanted one.
    QString unique(const QString &wanted)
    {
        QString name = wanted;
        for (int n = 2; m_names.contains(name); ++n)
            name = u"%1#%2"_s.arg(wanted).arg(n);
        m_names.insert(name);
        return name;
    }

    void add(ControlSpec control) { controls.append(std::move(control)); }

    // A label over the whole width, as tall as its text needs in either language; a Chinese character is drawn
    // about twice as wide as a letter, which takes about this many pixels.
    void paragraph(const QString &name, const QString &text, const QString &english, double pixels)
    {
        const auto width = [pixels](const QString &line) {
            double sum = 0;
            for (const QChar c : line)
                sum += c.unicode() >= 0x2e80 ? 12.5 : pixels;
            return sum;
        };
        // Lines break between words: a line holds a little less than the whole width.
        const double room = (right - left) * 0.85;
        const int lines = std::max(1, int(std::ceil(std::max(width(text), width(english)) / room)));
        const int height = lines * 18 + 4;
        add(labelSpec(unique(name), {left, y, right - left, height}, text, english));
        y += height + 4;
    }

    static ControlSpec labelSpec(const QString &name, QRect geometry, const QString &text, const QString &english = {})
    {
        ControlSpec control = label("", geometry, "");
        control.name = name;
        control.text = text;
        control.english = english;
        return control;
    }

private:
    QSet<QString> m_names;
};

ControlSpec editSpec(const QString &name, QRect geometry)
{
    ControlSpec control = editBox("", geometry);
    control.name = name;
    return control;
}

// The controls of one value of the type: its fields, side by side on the row.
void valueRow(Layout &layout, ParameterControls &controls, const methods::Method &method)
{
    const Parameter &parameter = controls.parameter;
    const QString &name = controls.name;
    const methods::Type &type = parameter.type;
    const QList<Field> fields = methods::fieldsOf(type, controls.receiver);
    controls.fields = {name};
    const int y = layout.y;
    const QStringList choices = method.choices.value(parameter.name);
    QString placeholder;
    if (parameter.optional)
        placeholder = parameter.defaultValue.isEmpty() ? u"可不填"_s : parameter.defaultValue;
    const Field first = fields.constFirst();
    if (first == Field::Flag) {
        if (parameter.optional) {
            ControlSpec combo = comboBox("", {boxes, y, 160, 24}, ComboStyle::ListOnly, {"", "true", "false"});
            combo.name = name;
            layout.add(combo);
        } else {
            ControlSpec check = checkBox("", {boxes, y, right - boxes, 24}, "");
            check.name = name;
            layout.add(check);
            controls.flagBox = true;
        }
        layout.y += rowPitch;
        return;
    }
    if (first == Field::Expression) {
        ControlSpec box = multiLineBox("", {boxes, y, right - boxes, expressionHeight}, ScrollBar::Vertical);
        box.name = name;
        layout.add(box);
        layout.y += expressionHeight + 8;
        return;
    }
    // The first field takes what the others leave of the row; the last one the rest.
    const int others = int(fields.size()) - 1;
    const int firstWidth = others == 0 ? right - boxes : others == 1 ? 340 : 200;
    if (!choices.isEmpty()) {
        ControlSpec combo = comboBox("", {boxes, y, firstWidth, 24}, ComboStyle::Editable, {});
        combo.name = name;
        combo.items = choices;
        layout.add(combo);
    } else {
        const bool number = first == Field::Integer || first == Field::Decimal;
        ControlSpec box = editSpec(name, {boxes, y, number ? 160 : firstWidth, 24});
        box.idBox = first == Field::Id ? idsOf(type) : IdBoxSpec{};
        if (first == Field::Integer)
            box.flags |= ControlFlag::IntegerBox;
        if (first == Field::Decimal)
            box.flags |= ControlFlag::NumberBox;
        box.placeholder = placeholder;
        layout.add(box);
    }
    int x = boxes + firstWidth + 4;
    for (const Field field : fields.sliced(1)) {
        const int captionWidth = field == Field::Tag ? 32 : 48;
        layout.add(Layout::labelSpec(layout.unique(u"标签 "_s + name + fieldSuffix(field)), {x, y, captionWidth, 24},
                                     QString::fromUtf8(fieldCaption(field))));
        x += captionWidth + 4;
        const int width = field == fields.constLast() ? right - x : 52;
        controls.fields.append(layout.unique(name + fieldSuffix(field)));
        ControlSpec box = editSpec(controls.fields.constLast(), {x, y, width, 24});
        if (field == Field::Amount)
            box.flags |= ControlFlag::IntegerBox;
        else if (field == Field::Chance)
            box.flags |= ControlFlag::NumberBox;
        layout.add(box);
        x += width + 4;
    }
    layout.y += rowPitch;
}

// The heading of a column of a list: a field's caption, or what the first field holds.
QString columnHeading(Field field, const QString &holds)
{
    const QString caption = QString::fromUtf8(fieldCaption(field));
    return caption.isEmpty() ? holds : caption;
}

ColumnSpec columnOf(Field field, const methods::Type &type, const QStringList &choices)
{
    ColumnSpec column;
    if (field == Field::Id) {
        column.idBox = idsOf(type);
        column.words = choices;
    } else if (field == Field::Integer || field == Field::Amount) {
        column.flags = ControlFlag::IntegerBox;
    } else if (field == Field::Decimal || field == Field::Chance) {
        column.flags = ControlFlag::NumberBox;
    } else if (field == Field::Flag) {
        column.words = {u"true"_s, u"false"_s};
    }
    return column;
}

// The shape of the controls a parameter's value shows in: a type the window cannot build is one box, unless it is
// varargs (a row for each); any other type as its shape.
Shape shownShape(const methods::Type &type)
{
    return type.kind == ValueKind::Raw && type.shape != Shape::Varargs ? Shape::Value : type.shape;
}

// A type as its label names it: a function's type without its parameters.
QString typeLabel(const methods::Type &type)
{
    return type.kind == ValueKind::Raw ? type.element.section(u'(', 0, 0) : type.written;
}

// A parameter's row: its label, and its value's controls, a list or a grid.
ParameterControls parameterRow(Layout &layout, const Parameter &parameter, const QString &wanted,
                               const QString &caption, const methods::Method &method, bool receiver = false)
{
    ParameterControls controls{parameter, layout.unique(wanted), {}, receiver, false};
    const methods::Type &type = parameter.type;
    QString text = caption + u": "_s + typeLabel(type);
    layout.add(
        Layout::labelSpec(layout.unique(u"标签 "_s + controls.name), {left, layout.y, boxes - left - 8, 24}, text));
    switch (shownShape(type)) {
    case Shape::Value:
        valueRow(layout, controls, method);
        break;
    case Shape::List:
    case Shape::Varargs: {
        QStringList headings;
        QList<ColumnSpec> columns;
        for (const Field field : methods::fieldsOf(type)) {
            headings.append(columnHeading(field, type.element));
            columns.append(columnOf(field, type, method.choices.value(parameter.name)));
        }
        layout.add(rowList(controls.name, {boxes, layout.y, right - boxes, listHeight}, headings, columns));
        layout.y += listHeight + 8;
        break;
    }
    case Shape::Grid: {
        const QList<int> sizes = method.grids.value(parameter.name, {3});
        layout.y += 28;
        const int largest = *std::max_element(sizes.cbegin(), sizes.cend());
        const int width = std::min(right - left, largest * 144);
        const int height = (sizes.size() > 1 ? 28 : 0) + largest * 28 - 4;
        layout.add(grid(controls.name, {left, layout.y, width, height}, sizes, idsOf(type)));
        // The tier's box is laid out before the grid when it comes first, as Extended Crafting's does.
        if (const QString tier = method.gridTiers.value(parameter.name); !tier.isEmpty()) {
            const bool before = std::any_of(layout.controls.cbegin(), layout.controls.cend(),
                                            [&](const ControlSpec &control) { return control.name == tier; });
            if (before)
                layout.controls.last().sizedBy = tier;
        }
        layout.y += height + 8;
        break;
    }
    }
    return controls;
}

// A builder step: a check box, the rows of its parameters, or a list of its repetitions.
StepControls stepRows(Layout &layout, const methods::Step &step, const methods::Method &method)
{
    StepControls controls;
    const methods::Signature &call = step.call;
    const QString name = call.links.constFirst().name;
    const QList<Parameter> parameters = call.parameters();
    const QString caption = u'.' + name;
    if (parameters.isEmpty()) {
        controls.checkBox = layout.unique(name + u"()"_s);
        layout.add(Layout::labelSpec(layout.unique(u"标签 "_s + controls.checkBox),
                                     {left, layout.y, boxes - left - 8, 24}, caption + u"()"_s));
        ControlSpec check = checkBox("", {boxes, layout.y, right - boxes, 24}, "");
        check.name = controls.checkBox;
        layout.add(check);
        layout.y += rowPitch;
        return controls;
    }
    if (step.repeatable) {
        controls.repeatedList = layout.unique(name);
        QStringList headings;
        QList<ColumnSpec> columns;
        for (const Parameter &parameter : parameters) {
            for (const Field field : methods::fieldsOf(parameter.type)) {
                headings.append(columnHeading(field, parameter.name));
                columns.append(columnOf(field, parameter.type, method.choices.value(parameter.name)));
            }
        }
        QStringList types;
        for (const Parameter &parameter : parameters)
            types.append(typeLabel(parameter.type));
        layout.add(Layout::labelSpec(layout.unique(u"标签 "_s + controls.repeatedList),
                                     {left, layout.y, boxes - left - 8, 24},
                                     caption + u'(' + types.join(u", "_s) + u')'));
        layout.add(rowList(controls.repeatedList, {boxes, layout.y, right - boxes, listHeight}, headings, columns));
        layout.y += listHeight + 8;
        return controls;
    }
    // A step's parameters may be left empty, all of them, unless the builder needs the step.
    for (Parameter parameter : parameters) {
        const QString shown = parameters.size() == 1 ? caption : caption + u'.' + parameter.name;
        parameter.optional = parameter.optional || !step.required;
        controls.parameters.append(parameterRow(layout, parameter, name + u'.' + parameter.name, shown, method));
    }
    return controls;
}

// A parameter's value as the form holds it.
methods::Value valueOf(FormInstance &window, const ParameterControls &controls)
{
    if (shownShape(controls.parameter.type) != Shape::Value)
        return window.rows(controls.name);
    if (controls.flagBox)
        return {{window.isChecked(controls.name) ? u"true"_s : u"false"_s}};
    QStringList fields;
    for (const QString &field : controls.fields)
        fields.append(window.text(field));
    return {fields};
}

QList<methods::Value> valuesOf(FormInstance &window, const QList<ParameterControls> &parameters)
{
    QList<methods::Value> values;
    for (const ParameterControls &controls : parameters)
        values.append(valueOf(window, controls));
    return values;
}

// A repeated step's list, each row split into its parameters' values.
methods::StepUses repeatedUses(FormInstance &window, const methods::Step &step, const QString &list)
{
    methods::StepUses uses;
    const QList<Parameter> parameters = step.call.parameters();
    for (const QStringList &row : window.rows(list)) {
        QList<methods::Value> use;
        qsizetype column = 0;
        for (const Parameter &parameter : parameters) {
            const qsizetype count = methods::fieldsOf(parameter.type).size();
            use.append({row.mid(column, count)});
            column += count;
        }
        uses.append(use);
    }
    return uses;
}

// The builder's variable: its own name, or one the script has not declared yet (name2, name3, ...).
QString freeVariable(const QString &name, const QString &script)
{
    QString candidate = name;
    for (int n = 2;; ++n) {
        const QRegularExpression declared(u"\\b(var|val|global|static)\\s+%1\\b"_s.arg(candidate));
        if (!declared.match(script).hasMatch())
            return candidate;
        candidate = name + QString::number(n);
    }
}

// What the user is told about a box the statement cannot be written from: which box, and why.
Message refusal(const methods::WriteError &error)
{
    // A field is named as the statement writes it, in both languages alike.
    QString box = error.box;
    if (error.field == Field::Amount)
        box += u"*N"_s;
    else if (error.field == Field::Tag)
        box += u".withTag"_s;
    else if (error.field == Field::Chance)
        box += u" %"_s;
    switch (error.kind) {
    case methods::WriteError::Kind::Missing:
        return Message(Msg::BoxEmpty, {box});
    case methods::WriteError::Kind::NotInteger:
        return Message(Msg::BoxNotInteger, {box, error.typed});
    case methods::WriteError::Kind::OutOfRange:
        return Message(Msg::BoxOutOfRange, {box, error.low, error.high, error.typed});
    case methods::WriteError::Kind::NotNumber:
        return Message(Msg::BoxNotNumber, {box, error.typed});
    case methods::WriteError::Kind::NotId:
        return Message(Msg::BoxNotId, {box, error.typed});
    case methods::WriteError::Kind::TagOnOre:
        return Message(Msg::BoxTagOnOre, {error.box});
    case methods::WriteError::Kind::NotExpression:
        return Message(Msg::BoxNotExpression,
                       {box, error.problem ? check::describe(*error.problem) : Message::verbatim(error.typed)});
    }
    return {};
}

// The statement the form writes from its boxes; a refusal names the box it cannot be written from.
methods::Written formStatement(FormInstance &window, const Plan &plan)
{
    const methods::Method &method = *plan.form.method;
    const QList<methods::Value> values = valuesOf(window, plan.parameters);
    if (!method.builder)
        return methods::writeStatement(method.signatures[plan.form.overload], values);
    QList<methods::StepUses> steps;
    for (qsizetype i = 0; i < plan.steps.size(); ++i) {
        const StepControls &step = plan.steps[i];
        if (!step.checkBox.isEmpty())
            steps.append(window.isChecked(step.checkBox) ? methods::StepUses{{}} : methods::StepUses{});
        else if (!step.repeatedList.isEmpty())
            steps.append(repeatedUses(window, method.builder->steps[i], step.repeatedList));
        else
            steps.append({valuesOf(window, step.parameters)});
    }
    QString variable;
    QString declaration;
    QList<methods::StepCall> order;
    if (plan.script) {
        // A statement of a script is written back in its own order of steps.
        variable = plan.script->filling.variable;
        declaration = plan.script->filling.declaration;
        order = plan.script->filling.order;
    } else if (!method.builder->variable.isEmpty()) {
        variable = freeVariable(method.builder->variable,
                                bytesToText(window.state().ExportPayload) + window.text(QString::fromUtf8(outputBox)));
    }
    return methods::writeBuilder(*method.builder, values, steps, variable, declaration, order);
}

void writeStatement(FormInstance &window, const Plan &plan)
{
    const methods::Written written = formStatement(window, plan);
    if (written.error) {
        messageBox(window.session(), refusal(*written.error));
        return;
    }
    const methods::Method &method = *plan.form.method;
    const Target output(outputBox);
    if (!method.preprocessor.isEmpty())
        output.append(window, method.preprocessor + u"\r\n"_s);
    output.append(window, written.text);
}

// --- a form opened from a statement of a script ---

// A value's rows into the controls of its parameter.
void fill(FormInstance &window, const ParameterControls &controls, const methods::Value &value)
{
    if (value.isEmpty())
        return;
    if (shownShape(controls.parameter.type) != Shape::Value) {
        window.appendRows(controls.name, value);
        return;
    }
    if (controls.flagBox) {
        window.setChecked(controls.name, value[0].value(0) == u"true");
        return;
    }
    for (qsizetype i = 0; i < controls.fields.size(); ++i)
        window.setText(controls.fields[i], value[0].value(i));
}

void fillForm(FormInstance &window, const Plan &plan)
{
    const statements::Filling &filling = plan.script->filling;
    for (qsizetype i = 0; i < plan.parameters.size(); ++i)
        fill(window, plan.parameters[i], filling.values.value(i));
    for (qsizetype s = 0; s < plan.steps.size(); ++s) {
        const StepControls &step = plan.steps[s];
        const methods::StepUses uses = filling.steps.value(s);
        if (!step.checkBox.isEmpty()) {
            window.setChecked(step.checkBox, !uses.isEmpty());
        } else if (!step.repeatedList.isEmpty()) {
            // A row a use, its parameters' fields side by side.
            QList<QStringList> rows;
            for (const QList<methods::Value> &use : uses) {
                QStringList row;
                for (const methods::Value &value : use)
                    row += value.value(0);
                rows.append(row);
            }
            window.appendRows(step.repeatedList, rows);
        } else if (!uses.isEmpty()) {
            for (qsizetype i = 0; i < step.parameters.size(); ++i)
                fill(window, step.parameters[i], uses[0].value(i));
        }
    }
}

// Asks before writing a file that changed since it was read.
std::function<bool()> askIfChanged(FormInstance &window, const QString &shown)
{
    return [&window, shown] {
        return messageBox(window.session(), Message(Msg::FileChangedSinceRead, {shown}), MessageButtons::OkCancel,
                          Msg::TitleReminder)
               == MessageAnswer::Ok;
    };
}

// What the outcome of a write says, if anything; true when the file was written.
bool written(FormInstance &window, const FromScript &script, const statements::EditOutcome &outcome)
{
    switch (outcome.kind) {
    case statements::EditOutcome::Kind::Written:
        return true;
    case statements::EditOutcome::Kind::Cancelled:
        return false;
    case statements::EditOutcome::Kind::Gone:
        messageBox(window.session(), Message(Msg::StatementGone, {script.shown}), MessageButtons::Ok, Msg::TitleError);
        return false;
    case statements::EditOutcome::Kind::Failed:
        messageBox(window.session(), Message(Msg::WriteFailed, {shownPath(script.edit.path), outcome.reason}),
                   MessageButtons::Ok, Msg::TitleError);
        return false;
    }
    return false;
}

// The line the statement begins on in the file as it is now.
int lineOf(const statements::Edit &edit)
{
    return int(QByteArrayView(edit.file).first(edit.begin).count('\n')) + 1;
}

// "替换原语句": the form's statement over the old one's bytes, the script's own names kept at its head.
void replaceStatement(FormInstance &window, const Plan &plan)
{
    FromScript &script = *plan.script;
    const methods::Written statement = formStatement(window, plan);
    if (statement.error) {
        messageBox(window.session(), refusal(*statement.error));
        return;
    }
    if (statements::hasComments(script.edit.statement())
        && messageBox(window.session(), Msg::CommentsReplaced, MessageButtons::OkCancel, Msg::TitleReminder)
               != MessageAnswer::Ok)
        return;
    const QString text = statements::withOwnHead(script.filling, statement.text);
    QByteArray previous;
    const statements::EditOutcome outcome =
        statements::writeOver(script.edit, statements::inPlace(script.edit.file, script.edit.begin, text),
                              askIfChanged(window, script.shown), &previous);
    if (!written(window, script, outcome))
        return;
    script.undo.append(previous);
    window.setCaption(QString::fromUtf8(statusLabel),
                      Message(Msg::StatementReplaced, {script.shown, lineOf(script.edit)}));
}

// "撤销": the bytes the last replacement wrote over, back in place of what it wrote.
void undoReplacement(FormInstance &window, const Plan &plan)
{
    FromScript &script = *plan.script;
    if (script.undo.isEmpty()) {
        messageBox(window.session(), Msg::NothingToUndo);
        return;
    }
    const statements::EditOutcome outcome =
        statements::writeOver(script.edit, script.undo.constLast(), askIfChanged(window, script.shown));
    if (!written(window, script, outcome))
        return;
    script.undo.removeLast();
    window.setCaption(QString::fromUtf8(statusLabel),
                      Message(Msg::StatementPutBack, {script.shown, lineOf(script.edit)}));
}

// A paragraph of a message, in both languages.
void paragraphOf(Layout &layout, const QString &name, const Message &message, const Translations &english)
{
    layout.paragraph(name, message.chinese(), english.text(message), 6.5);
}

} // namespace

namespace {

FormTemplate buildForm(const methods::FormRef &form, std::shared_ptr<FromScript> script)
{
    const methods::ModFile &mod = *form.mod;
    const methods::Method &method = *form.method;
    auto plan = std::make_shared<Plan>();
    plan->form = form;
    plan->script = script;
    Layout layout;
    layout.paragraph(u"标题"_s, mod.label.zh + u" · "_s + method.machine.zh + u" · "_s + method.action.zh,
                     mod.label.en + u" · "_s + method.machine.en + u" · "_s + method.action.en, 6.5);
    QString written = method.formText(form.overload);
    if (method.builder)
        written =
            method.builder->start.text() + (method.builder->end ? u" … ."_s + method.builder->end->text() : u" …"_s);
    layout.paragraph(u"签名"_s, written, {}, 7.5);
    if (!method.hint.isEmpty())
        layout.paragraph(u"提示"_s, method.hint.zh, method.hint.en, 6.5);
    if (script) {
        const Translations english(Language::English);
        paragraphOf(layout, u"来源"_s, Message(Msg::StatementFrom, {script->shown, lineOf(script->edit)}), english);
        if (!script->filling.rawNames.isEmpty())
            paragraphOf(layout, u"原样"_s, Message(Msg::StatementRaw, {script->filling.rawNames.join(u", "_s)}),
                        english);
        if (!script->filling.joined.isEmpty())
            paragraphOf(layout, u"合并"_s, Message(Msg::StatementJoined, {script->filling.joined.join(u", "_s)}),
                        english);
    }
    layout.y += 4;
    const methods::Signature &signature = method.builder ? method.builder->start : method.signatures[form.overload];
    if (signature.receiver)
        plan->parameters.append(parameterRow(layout, *signature.receiver, signature.receiver->name,
                                             signature.receiver->name, method, true));
    for (const methods::Link &link : signature.links) {
        for (const Parameter &parameter : link.parameters)
            plan->parameters.append(parameterRow(layout, parameter, parameter.name, parameter.name, method));
    }
    if (signature.assigned)
        plan->parameters.append(
            parameterRow(layout, *signature.assigned, signature.assigned->name, signature.assigned->name, method));
    if (method.builder) {
        for (const methods::Step &step : method.builder->steps)
            plan->steps.append(stepRows(layout, step, method));
    }
    layout.y += 4;
    QList<ButtonHandler> clicks{on(commitButton, commitToPayload(outputBox))};
    if (script) {
        // Four buttons across: replace, undo, as a new statement, the commit.
        layout.add(button(replaceButton, {left, layout.y, 182, 40}, "替换原语句"));
        layout.add(button(undoButton, {206, layout.y, 182, 40}, "撤销"));
        layout.add(button(newButton, {396, layout.y, 182, 40}, "作为新语句"));
        layout.add(button(commitButton, {586, layout.y, 182, 40}, "必点！把代码写入到总变量"));
        clicks += {
            on(replaceButton, [plan](FormInstance &window) { replaceStatement(window, *plan); }),
            on(undoButton, [plan](FormInstance &window) { undoReplacement(window, *plan); }),
            on(newButton, [plan](FormInstance &window) { writeStatement(window, *plan); }),
        };
    } else {
        layout.add(button(writeButton, {left, layout.y, 368, 40}, "生成语句"));
        layout.add(button(commitButton, {400, layout.y, 368, 40}, "必点！把代码写入到总变量"));
        clicks.append(on(writeButton, [plan](FormInstance &window) { writeStatement(window, *plan); }));
    }
    layout.y += 48;
    layout.add(
        multiLineBox(outputBox, {left, layout.y, right - left, 160}, ScrollBar::Vertical, ControlFlag::HoldsScript));
    layout.y += 168;
    if (script) {
        // Below the output box's check strip.
        layout.y += 16;
        layout.add(label(statusLabel, {left, layout.y, right - left, 40}, ""));
        layout.y += 48;
    }

    FormTemplate result = makeForm("MethodForm", "", {786, layout.y + 40}, layout.controls, clicks);
    if (script)
        result.created = [plan](FormInstance &window) { fillForm(window, *plan); };
    result.caption = method.machine.zh + u" · "_s + method.action.zh;
    result.englishCaption = method.machine.en + u" · "_s + method.action.en;
    return result;
}

} // namespace

FormTemplate methodForm(const methods::FormRef &form)
{
    return buildForm(form, nullptr);
}

FormTemplate methodForm(const statements::Filling &filling, const statements::Edit &edit, const QString &shown)
{
    auto script = std::make_shared<FromScript>();
    script->filling = filling;
    script->edit = edit;
    script->shown = shown;
    return buildForm(filling.form, script);
}

} // namespace qm
