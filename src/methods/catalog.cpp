// SPDX-License-Identifier: GPL-3.0-or-later
#include "methods/catalog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qm::methods {

namespace {

// A fault in the file being read: where it is, and what.
struct Fault
{
    QString where;
    QString what;
};

QString fieldsFault(const QJsonObject &object, const QStringList &known)
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!known.contains(it.key()))
            return u"unknown field \"%1\""_s.arg(it.key());
    }
    return {};
}

std::optional<Label> readLabel(const QJsonValue &value, const QString &name, QString *fault)
{
    const QJsonObject object = value.toObject();
    const QString zh = object.value(u"zh"_s).toString().trimmed();
    const QString en = object.value(u"en"_s).toString().trimmed();
    if (!value.isObject() || zh.isEmpty() || en.isEmpty() || object.size() != 2) {
        *fault = u"\"%1\" needs {\"zh\": \"…\", \"en\": \"…\"}"_s.arg(name);
        return std::nullopt;
    }
    return Label{zh, en};
}

std::optional<QStringList> readTexts(const QJsonValue &value, const QString &name, QString *fault)
{
    QStringList texts;
    for (const QJsonValue &item : value.toArray()) {
        if (!item.isString() || item.toString().trimmed().isEmpty()) {
            *fault = u"\"%1\" holds something that is not a text"_s.arg(name);
            return std::nullopt;
        }
        texts.append(item.toString());
    }
    if (!value.isArray() || texts.isEmpty()) {
        *fault = u"\"%1\" needs a list of texts"_s.arg(name);
        return std::nullopt;
    }
    return texts;
}

bool isPreprocessor(const QJsonValue &value)
{
    static const QRegularExpression line(u"^#[A-Za-z]\\S*( [^\\r\\n]*)?$"_s);
    return value.isString() && line.match(value.toString()).hasMatch();
}

// Every parameter of every form of the method, by name.
QList<Parameter> allParameters(const Method &method)
{
    QList<Parameter> all;
    for (const Signature &signature : method.signatures)
        all += signature.parameters();
    if (method.builder) {
        all += method.builder->start.parameters();
        for (const Step &step : method.builder->steps)
            all += step.call.parameters();
    }
    return all;
}

QString choicesFault(const Method &method, const QJsonValue &value)
{
    if (!value.isObject() || value.toObject().isEmpty())
        return u"\"choices\" needs {\"parameter\": [\"value\", …]}"_s;
    const QList<Parameter> parameters = allParameters(method);
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const auto parameter = std::find_if(parameters.cbegin(), parameters.cend(),
                                            [&](const Parameter &p) { return p.name == it.key(); });
        if (parameter == parameters.cend())
            return u"\"choices\": no parameter named %1"_s.arg(it.key());
        const bool named = parameter->type.isBracketed() && parameter->type.shape != Shape::Grid;
        const bool value = parameter->type.shape == Shape::Value
                           && (parameter->type.kind == ValueKind::String || parameter->type.kind == ValueKind::Integer);
        if (!named && !value)
            return u"\"choices\": %1 is neither a String, an int nor a bracket"_s.arg(it.key());
        QString fault;
        const std::optional<QStringList> texts = readTexts(it.value(), u"choices"_s, &fault);
        if (!texts)
            return fault;
        static const QRegularExpression integer(u"^-?\\d+$"_s);
        for (const QString &text : *texts) {
            if (parameter->type.kind == ValueKind::Integer && !integer.match(text).hasMatch())
                return u"\"choices\": %1 is an int, \"%2\" is not"_s.arg(it.key(), text);
        }
    }
    return {};
}

// A grid's sizes: [3, 5, …], or {"sizes": [3, 5, …], "tier": "parameter"}.
QJsonArray gridSizes(const QJsonValue &value)
{
    return value.isObject() ? value.toObject().value(u"sizes"_s).toArray() : value.toArray();
}

QString gridsFault(const Method &method, const QJsonValue &value)
{
    if (!value.isObject() || value.toObject().isEmpty())
        return u"\"grids\" needs {\"parameter\": [3, 5, …]}"_s;
    const QList<Parameter> parameters = allParameters(method);
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const bool isGrid = std::any_of(parameters.cbegin(), parameters.cend(), [&](const Parameter &p) {
            return p.name == it.key() && p.type.shape == Shape::Grid;
        });
        if (!isGrid)
            return u"\"grids\": no grid parameter named %1"_s.arg(it.key());
        const QJsonArray sizes = gridSizes(it.value());
        if (sizes.isEmpty())
            return u"\"grids\": %1 needs a list of sizes"_s.arg(it.key());
        for (const QJsonValue &size : sizes) {
            if (!size.isDouble() || size.toDouble() != size.toInt() || size.toInt() < 1 || size.toInt() > 9)
                return u"\"grids\": %1: a size is a whole number from 1 to 9"_s.arg(it.key());
        }
        if (it.value().isObject()) {
            const QJsonObject grid = it.value().toObject();
            const QString tier = grid.value(u"tier"_s).toString();
            const bool isInt = std::any_of(parameters.cbegin(), parameters.cend(), [&](const Parameter &p) {
                return p.name == tier && p.type.kind == ValueKind::Integer && p.type.shape == Shape::Value;
            });
            if (!isInt || grid.size() != 2)
                return u"\"grids\": %1 needs {\"sizes\": [3, 5, …], \"tier\": an int parameter}"_s.arg(it.key());
        }
    }
    return {};
}

std::optional<Builder> readBuilder(const QJsonValue &value, const BracketTypes &types, QString *fault)
{
    const QJsonObject object = value.toObject();
    if (!value.isObject()) {
        *fault = u"\"builder\" needs {\"start\": …, \"steps\": […], \"end\": …}"_s;
        return std::nullopt;
    }
    if (QString unknown = fieldsFault(object, {u"start"_s, u"steps"_s, u"end"_s, u"variable"_s}); !unknown.isEmpty()) {
        *fault = u"builder: "_s + unknown;
        return std::nullopt;
    }
    Builder builder;
    QString error;
    std::optional<Signature> start = parseSignature(object.value(u"start"_s).toString(), types, &error);
    if (!start || start->assigned) {
        *fault = u"builder: start: "_s + (start ? u"a setter makes no builder"_s : error);
        return std::nullopt;
    }
    builder.start = std::move(*start);
    const QJsonArray steps = object.value(u"steps"_s).toArray();
    if (!object.value(u"steps"_s).isArray() || steps.isEmpty()) {
        *fault = u"builder: \"steps\" needs a list of steps"_s;
        return std::nullopt;
    }
    QStringList written;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const QString text = steps[i].toString();
        std::optional<Step> step = parseStep(text, types, &error);
        if (!step) {
            *fault = u"builder: steps[%1]: %2"_s.arg(i).arg(steps[i].isString() ? error : u"not a text"_s);
            return std::nullopt;
        }
        if (written.contains(step->call.text())) {
            *fault = u"builder: steps[%1] is there twice"_s.arg(i);
            return std::nullopt;
        }
        written.append(step->call.text());
        if (step->repeatable) {
            for (const Parameter &parameter : step->call.parameters()) {
                if (parameter.type.shape == Shape::Grid) {
                    *fault = u"builder: steps[%1]: a repeated step takes no grid"_s.arg(i);
                    return std::nullopt;
                }
            }
        }
        builder.steps.append(std::move(*step));
    }
    static const QRegularExpression identifier(u"^[A-Za-z_][A-Za-z0-9_]*$"_s);
    if (object.contains(u"variable"_s)) {
        builder.variable = object.value(u"variable"_s).toString();
        if (!identifier.match(builder.variable).hasMatch()) {
            *fault = u"builder: \"variable\" needs a name"_s;
            return std::nullopt;
        }
    }
    // Without an end, the builder is kept in its variable for the statements that use it.
    if (object.contains(u"end"_s) || builder.variable.isEmpty()) {
        if (!object.value(u"end"_s).isString()) {
            *fault = u"builder: \"end\" needs the call that finishes the builder (or a \"variable\" to keep it in)"_s;
            return std::nullopt;
        }
        std::optional<Signature> end = parseSignature(object.value(u"end"_s).toString(), types, &error);
        if (!end || end->receiver || end->assigned || end->links.size() != 1
            || !end->links.constFirst().parameters.isEmpty()) {
            *fault = u"builder: end: "_s + (end ? u"one call on the builder, without parameters"_s : error);
            return std::nullopt;
        }
        builder.end = end->links.constFirst();
    }
    if (builder.variable.isEmpty()) {
        for (const Step &step : std::as_const(builder.steps)) {
            if (step.call.assigned) {
                *fault = u"builder: the setter %1 needs the builder kept in a \"variable\""_s.arg(step.call.text());
                return std::nullopt;
            }
        }
    }
    return builder;
}

std::optional<Method> readMethod(const QJsonValue &value, const ModFile &file, QString *fault)
{
    const QJsonObject object = value.toObject();
    if (!value.isObject()) {
        *fault = u"not an object"_s;
        return std::nullopt;
    }
    if (QString unknown = fieldsFault(object, {u"machine"_s, u"action"_s, u"signatures"_s, u"builder"_s, u"hint"_s,
                                               u"choices"_s, u"grids"_s, u"preprocessor"_s, u"source"_s});
        !unknown.isEmpty()) {
        *fault = unknown;
        return std::nullopt;
    }
    Method method;
    std::optional<Label> machine = readLabel(object.value(u"machine"_s), u"machine"_s, fault);
    std::optional<Label> action = machine ? readLabel(object.value(u"action"_s), u"action"_s, fault) : std::nullopt;
    if (!action)
        return std::nullopt;
    method.machine = *machine;
    method.action = *action;
    if (object.contains(u"hint"_s)) {
        std::optional<Label> hint = readLabel(object.value(u"hint"_s), u"hint"_s, fault);
        if (!hint)
            return std::nullopt;
        method.hint = *hint;
    }
    method.source = object.value(u"source"_s).toString().trimmed();
    if (method.source.isEmpty()) {
        *fault = u"\"source\" needs the repository and file the signature was read in"_s;
        return std::nullopt;
    }
    if (object.contains(u"signatures"_s) == object.contains(u"builder"_s)) {
        *fault = u"needs \"signatures\" or a \"builder\", one of them"_s;
        return std::nullopt;
    }
    if (object.contains(u"signatures"_s)) {
        std::optional<QStringList> texts = readTexts(object.value(u"signatures"_s), u"signatures"_s, fault);
        if (!texts)
            return std::nullopt;
        QStringList written;
        for (qsizetype i = 0; i < texts->size(); ++i) {
            QString error;
            std::optional<Signature> signature = parseSignature(texts->at(i), file.types, &error);
            if (!signature) {
                *fault = u"signatures[%1]: %2"_s.arg(i).arg(error);
                return std::nullopt;
            }
            if (written.contains(signature->text())) {
                *fault = u"signatures[%1] is there twice"_s.arg(i);
                return std::nullopt;
            }
            written.append(signature->text());
            method.signatures.append(std::move(*signature));
        }
    } else {
        std::optional<Builder> builder = readBuilder(object.value(u"builder"_s), file.types, fault);
        if (!builder)
            return std::nullopt;
        method.builder = std::move(*builder);
    }
    if (object.contains(u"choices"_s)) {
        if (*fault = choicesFault(method, object.value(u"choices"_s)); !fault->isEmpty())
            return std::nullopt;
        const QJsonObject choices = object.value(u"choices"_s).toObject();
        for (auto it = choices.begin(); it != choices.end(); ++it)
            method.choices.insert(it.key(), it.value().toVariant().toStringList());
    }
    if (object.contains(u"grids"_s)) {
        if (*fault = gridsFault(method, object.value(u"grids"_s)); !fault->isEmpty())
            return std::nullopt;
        const QJsonObject grids = object.value(u"grids"_s).toObject();
        for (auto it = grids.begin(); it != grids.end(); ++it) {
            QList<int> sizes;
            for (const QJsonValue &size : gridSizes(it.value()))
                sizes.append(size.toInt());
            method.grids.insert(it.key(), sizes);
            if (it.value().isObject())
                method.gridTiers.insert(it.key(), it.value().toObject().value(u"tier"_s).toString());
        }
    }
    method.preprocessor = file.preprocessor;
    if (object.contains(u"preprocessor"_s)) {
        if (!isPreprocessor(object.value(u"preprocessor"_s))) {
            *fault = u"\"preprocessor\" needs one line such as \"#loader contenttweaker\""_s;
            return std::nullopt;
        }
        method.preprocessor = object.value(u"preprocessor"_s).toString();
    }
    return method;
}

std::optional<BracketTypes> readTypes(const QJsonValue &value, QString *fault)
{
    BracketTypes types;
    const QJsonObject object = value.toObject();
    static const QRegularExpression bracket(u"^[a-z][a-z0-9_]*$"_s);
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QJsonObject type = it.value().toObject();
        const QString name = type.value(u"bracket"_s).toString();
        if (!it.value().isObject() || !bracket.match(name).hasMatch() || !type.value(u"amount"_s).isBool()
            || type.size() != 2) {
            *fault = u"types: %1 needs {\"bracket\": \"name\", \"amount\": true or false}"_s.arg(it.key());
            return std::nullopt;
        }
        if (typeNamed(it.key(), {}).kind != ValueKind::Raw) {
            *fault = u"types: %1 is a type of the program's own"_s.arg(it.key());
            return std::nullopt;
        }
        types.insert(it.key(), {name + u':', type.value(u"amount"_s).toBool()});
    }
    if (!value.isObject()) {
        *fault = u"\"types\" needs {\"Type\": {\"bracket\": …, \"amount\": …}}"_s;
        return std::nullopt;
    }
    return types;
}

// Reads one file into the catalog; its faults go to errors.
void readFile(const QString &path, Catalog &catalog)
{
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        catalog.errors.append(u"%1: %2"_s.arg(name, file.errorString()));
        return;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        catalog.errors.append(u"%1: not a JSON object (%2 at offset %3)"_s.arg(name, parseError.errorString(),
                                                                               QString::number(parseError.offset)));
        return;
    }
    const QJsonObject object = document.object();
    ModFile mod;
    mod.mod = object.value(u"mod"_s).toString();
    QString fault =
        fieldsFault(object, {u"mod"_s, u"modids"_s, u"label"_s, u"methods"_s, u"preprocessor"_s, u"types"_s});
    if (fault.isEmpty() && mod.mod + u".json"_s != name)
        fault = u"\"mod\" is \"%1\", the file's name without .json"_s.arg(mod.mod);
    std::optional<QStringList> modids;
    if (fault.isEmpty())
        modids = readTexts(object.value(u"modids"_s), u"modids"_s, &fault);
    std::optional<Label> label;
    if (modids)
        label = readLabel(object.value(u"label"_s), u"label"_s, &fault);
    if (label && object.contains(u"preprocessor"_s) && !isPreprocessor(object.value(u"preprocessor"_s)))
        fault = u"\"preprocessor\" needs one line such as \"#loader contenttweaker\""_s;
    if (label && fault.isEmpty() && object.contains(u"types"_s)) {
        if (std::optional<BracketTypes> types = readTypes(object.value(u"types"_s), &fault))
            mod.types = *types;
    }
    if (fault.isEmpty() && (!object.value(u"methods"_s).isArray() || object.value(u"methods"_s).toArray().isEmpty()))
        fault = u"\"methods\" needs a list of methods"_s;
    if (!fault.isEmpty()) {
        catalog.errors.append(u"%1: %2"_s.arg(name, fault));
        return;
    }
    mod.modids = *modids;
    mod.label = *label;
    mod.preprocessor = object.value(u"preprocessor"_s).toString();
    const QJsonArray methods = object.value(u"methods"_s).toArray();
    for (qsizetype i = 0; i < methods.size(); ++i) {
        QString entryFault;
        std::optional<Method> method = readMethod(methods[i], mod, &entryFault);
        if (method) {
            mod.methods.append(std::move(*method));
            continue;
        }
        const QString action = methods[i].toObject().value(u"action"_s).toObject().value(u"en"_s).toString();
        catalog.errors.append(u"%1: methods[%2]%3: %4"_s.arg(
            name, QString::number(i), action.isEmpty() ? QString() : u" (%1)"_s.arg(action), entryFault));
    }
    catalog.mods.append(std::move(mod));
}

// The text a filter is looked for in: lower case, for a comparison in any case.
QString searchText(const FormRef &form)
{
    QStringList parts{form.mod->mod,           form.mod->label.zh,     form.mod->label.en,    form.method->machine.zh,
                      form.method->machine.en, form.method->action.zh, form.method->action.en};
    parts += form.mod->modids;
    const Signature &signature =
        form.method->builder ? form.method->builder->start : form.method->signatures[form.overload];
    if (signature.receiver)
        parts.append(signature.receiver->name);
    parts.append(signature.className());
    parts += signature.methodNames();
    if (form.method->builder) {
        for (const Step &step : form.method->builder->steps)
            parts += step.call.methodNames();
    }
    return parts.join(u'\n').toLower();
}

// A name as a jar's file name and a mod id are compared: letters and digits alone, in lower case.
QString squeezed(const QString &name)
{
    QString out;
    for (const QChar c : name) {
        if (c.isLetterOrNumber())
            out += c.toLower();
    }
    return out;
}

} // namespace

QString Method::formText(qsizetype overload) const
{
    if (!builder)
        return signatures.value(overload).text();
    QStringList lines{builder->start.text()};
    for (const Step &step : builder->steps) {
        lines.append(u"    "_s + step.marks() + u'.' + step.call.text());
    }
    if (builder->end)
        lines.append(u"    ."_s + builder->end->text());
    if (!builder->variable.isEmpty())
        lines.first().prepend(u"var %1 = "_s.arg(builder->variable));
    return lines.join(u'\n');
}

Catalog readCatalog(const QString &folder)
{
    Catalog catalog;
    const QDir dir(folder);
    const QStringList names = dir.entryList({u"*.json"_s}, QDir::Files, QDir::Name);
    if (names.isEmpty())
        catalog.errors.append(u"%1: no catalog files"_s.arg(folder));
    for (const QString &name : names)
        readFile(dir.filePath(name), catalog);
    return catalog;
}

const Catalog &builtinCatalog()
{
    static const Catalog catalog = [] {
        Catalog read = readCatalog(u":/quillmere/methods"_s);
        for (const QString &error : std::as_const(read.errors))
            qWarning("method catalog: %s", qUtf8Printable(error));
        return read;
    }();
    return catalog;
}

namespace {

// The filter's words, lower case: what every text a search keeps holds.
QStringList filterWords(const QString &filter)
{
    static const QRegularExpression blanks(u"\\s+"_s);
    return filter.toLower().split(blanks, Qt::SkipEmptyParts);
}

bool holdsEvery(const QString &text, const QStringList &words)
{
    return std::all_of(words.cbegin(), words.cend(), [&](const QString &word) { return text.contains(word); });
}

} // namespace

bool matches(const FormRef &form, const QString &filter)
{
    return holdsEvery(searchText(form), filterWords(filter));
}

QList<FormRef> findForms(const Catalog &catalog, const QString &filter, const QStringList &packMods)
{
    const QStringList words = filterWords(filter);
    QList<FormRef> own;
    QList<FormRef> first;
    QList<FormRef> others;
    for (const ModFile &mod : catalog.mods) {
        // CraftTweaker's own methods, which every pack that runs scripts has, lead.
        QList<FormRef> &target = mod.mod == u"crafttweaker" ? own : packMods.contains(mod.mod) ? first : others;
        for (const Method &method : mod.methods) {
            for (qsizetype overload = 0; overload < method.formCount(); ++overload) {
                const FormRef form{&mod, &method, overload};
                if (holdsEvery(searchText(form), words))
                    target.append(form);
            }
        }
    }
    return own + first + others;
}

QStringList modsOfJars(const Catalog &catalog, const QStringList &jarNames)
{
    QStringList jars;
    for (const QString &jar : jarNames)
        jars.append(squeezed(QFileInfo(jar).completeBaseName()));
    QStringList found;
    for (const ModFile &mod : catalog.mods) {
        const bool present = std::any_of(mod.modids.cbegin(), mod.modids.cend(), [&](const QString &modid) {
            const QString id = squeezed(modid);
            return !id.isEmpty()
                   && std::any_of(jars.cbegin(), jars.cend(), [&](const QString &jar) { return jar.startsWith(id); });
        });
        if (present)
            found.append(mod.mod);
    }
    return found;
}

} // namespace qm::methods
