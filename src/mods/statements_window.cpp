// SPDX-License-Identifier: GPL-3.0-or-later
// The statements of the chosen pack's scripts that call a method of the catalog: read aside while the window
// paints, searched on any text, each opened in its method's form, which writes over it in place.
#include "mods/mod_windows.h"

#include "core/pack_choice.h"
#include "pack/pack_layout.h"
#include "statements/form_filling.h"
#include "statements/pack_statements.h"
#include "statements/replace.h"

#include <QDir>

#include <mutex>

using namespace Qt::StringLiterals;

namespace qm {

namespace {

const char statusLabel[] = "标签1";
const char progress[] = "进度条1";
const char searchBox[] = "搜索框";
const char statementList[] = "列表1";
const char countsLabel[] = "标签3";
const char openButton[] = "打开";

// One statement of the list.
struct Row
{
    qsizetype file = 0;
    qsizetype found = 0;
    QString search; // what the filter is looked for in
};

// What the window has read, for as long as it is open.
struct Read
{
    QList<statements::ScriptFile> files;
    QList<statements::FileStatements> statements; // for each file
    statements::Names globals;
    QList<Row> rows;
    QList<qsizetype> shown; // the rows the list shows, in the order added
    int filesRead = 0;
};

const QString &in(Language language, const methods::Label &label)
{
    return language == Language::English ? label.en : label.zh;
}

Message placeOf(statements::Places places)
{
    if (places.testFlag(statements::Place::Loop) && places.testFlag(statements::Place::Function))
        return Msg::InLoopOfFunction;
    if (places.testFlag(statements::Place::Loop))
        return Msg::InLoop;
    if (places.testFlag(statements::Place::Function))
        return Msg::InFunction;
    return {};
}

// A statement's text as the list shows it: one line, not beyond a screen's width.
QString shortened(const QString &line)
{
    constexpr qsizetype most = 300;
    return line.size() > most ? line.left(most) + u'…' : line;
}

MessageRow rowOf(const Read &read, const Row &row, Language language)
{
    const statements::Found &found = read.statements[row.file].found[row.found];
    const methods::Method &method = *found.form.method;
    return {Message::verbatim(read.files[row.file].shown),
            Message::verbatim(QString::number(found.line)),
            Message::verbatim(in(language, found.form.mod->label)),
            Message::verbatim(in(language, method.machine) + u" · "_s + in(language, method.action)),
            placeOf(found.places),
            Message::verbatim(shortened(found.oneLine))};
}

// How many of the shown statements each mod has, the most first.
void showCounts(FormInstance &window, const Read &read)
{
    const Language language = window.session().host.language();
    QList<std::pair<QString, int>> counts;
    for (const qsizetype shown : read.shown) {
        const Row &row = read.rows[shown];
        const QString mod = in(language, read.statements[row.file].found[row.found].form.mod->label);
        const auto it = std::find_if(counts.begin(), counts.end(), [&](const auto &count) { return count.first == mod; });
        if (it == counts.end())
            counts.append({mod, 1});
        else
            ++it->second;
    }
    std::stable_sort(counts.begin(), counts.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
    QStringList parts;
    for (const auto &[mod, count] : std::as_const(counts))
        parts.append(u"%1 %2"_s.arg(mod).arg(count));
    window.setCaption(QString::fromUtf8(countsLabel),
                      Message(Msg::StatementsShown, {read.shown.size(), Message::verbatim(parts.join(u" · "_s))}));
}

// The rows from first on that the filter lets through, into the list.
void showFrom(FormInstance &window, Read &read, qsizetype first)
{
    const Language language = window.session().host.language();
    const QString filter = window.text(QString::fromUtf8(searchBox));
    QList<MessageRow> rows;
    for (qsizetype i = first; i < read.rows.size(); ++i) {
        if (!statements::matchesFilter(read.rows[i].search, filter))
            continue;
        read.shown.append(i);
        rows.append(rowOf(read, read.rows[i], language));
    }
    window.appendRows(QString::fromUtf8(statementList), rows);
    showCounts(window, read);
}

void showFiltered(FormInstance &window)
{
    Read &read = window.kept<Read>();
    read.shown.clear();
    window.clearRows(QString::fromUtf8(statementList));
    showFrom(window, read, 0);
}

void addRows(Read &read, qsizetype file)
{
    const QList<statements::Found> &found = read.statements[file].found;
    for (qsizetype i = 0; i < found.size(); ++i)
        read.rows.append({file, i, statements::searchText(read.files[file].shown, found[i])});
}

void showSummary(FormInstance &window, const Read &read)
{
    window.setCaption(QString::fromUtf8(statusLabel), Message(Msg::StatementsFound, {read.files.size(), read.rows.size()}));
}

// Every script of the chosen pack read aside; each file's rows reach the list as soon as it is read.
void readPack(FormInstance &window)
{
    Session &session = window.session();
    Read &read = window.kept<Read>();
    const Text folder = chosenPack(session);
    window.setProgress(QString::fromUtf8(progress), 0);
    window.setCaption(QString::fromUtf8(statusLabel), Message(Msg::StatementsReading, {QDir::toNativeSeparators(folder)}));
    const pack::PackLayout layout = pack::readPackLayout(folder);
    const QDir pack(folder);
    for (const QString &script : layout.scripts)
        read.files.append({pack.filePath(script), script});
    read.statements.resize(read.files.size());
    std::mutex mutex;
    QList<std::pair<qsizetype, statements::FileStatements>> ready;
    const statements::Matcher &matcher = statements::builtinMatcher();
    session.host.runAside(
        [&] {
            statements::readFiles(
                read.files, matcher,
                [&](qsizetype index, statements::FileStatements statements) {
                    const std::lock_guard lock(mutex);
                    ready.append({index, std::move(statements)});
                },
                &read.globals);
        },
        [&] {
            QList<std::pair<qsizetype, statements::FileStatements>> arrived;
            {
                const std::lock_guard lock(mutex);
                arrived.swap(ready);
            }
            if (arrived.isEmpty())
                return;
            const qsizetype first = read.rows.size();
            for (auto &[index, statements] : arrived) {
                read.statements[index] = std::move(statements);
                addRows(read, index);
            }
            read.filesRead += int(arrived.size());
            showFrom(window, read, first);
            window.setProgress(QString::fromUtf8(progress),
                               read.files.isEmpty() ? 100 : int(read.filesRead * 100 / read.files.size()));
        });
    window.setProgress(QString::fromUtf8(progress), 100);
    showSummary(window, read);
    showCounts(window, read);
}

// A file written from a form is read again: its rows stand for what it holds now.
void readAgain(FormInstance &window, qsizetype file)
{
    Read &read = window.kept<Read>();
    statements::FileStatements again = statements::readFile(read.files[file], statements::builtinMatcher(), read.globals);
    if (again.bytes == read.statements[file].bytes)
        return;
    read.statements[file] = std::move(again);
    QList<Row> rows;
    for (const Row &row : std::as_const(read.rows)) {
        if (row.file != file)
            rows.append(row);
    }
    read.rows = rows;
    addRows(read, file);
    showFiltered(window);
    showSummary(window, read);
}

void openChosen(FormInstance &window)
{
    Read &read = window.kept<Read>();
    const int chosen = window.currentRow(QString::fromUtf8(statementList));
    if (chosen < 0 || chosen >= read.shown.size()) {
        messageBox(window.session(), Msg::ChooseStatementFirst);
        return;
    }
    const Row row = read.rows[read.shown[chosen]];
    const statements::FileStatements &file = read.statements[row.file];
    const statements::Found &found = file.found[row.found];
    if (!found.twice.isEmpty()) {
        messageBox(window.session(), Message(Msg::StatementTwice, {found.twice}));
        return;
    }
    const std::optional<statements::Filling> filling = statements::fillingOf(found, statements::builtinMatcher());
    if (!filling) {
        messageBox(window.session(), Msg::StatementNotHeld);
        return;
    }
    const statements::Edit edit{read.files[row.file].path, file.bytes, found.begin, found.end};
    const FormTemplate form = methodForm(*filling, edit, read.files[row.file].shown);
    openModal(window.session(), form);
    readAgain(window, row.file);
}

} // namespace

const FormTemplate &statementsWindow()
{
    static const FormTemplate form = [] {
        FormTemplate built = makeForm(
            "StatementsWindow", "脚本中的语句", {960, 600},
            {
                label(statusLabel, {8, 8, 752, 40}, ""),
                progressBar(progress, {768, 20, 176, 16}),
                label("标签2", {8, 56, 48, 24}, "搜索"),
                editBox(searchBox, {64, 56, 880, 24}),
                listView(statementList, {8, 88, 936, 408}, {"文件", "行", "模组", "方法", "所在", "语句"}),
                label(countsLabel, {8, 504, 760, 48}, ""),
                button(openButton, {784, 504, 160, 48}, "在表单里打开"),
            },
            {
                on(openButton, openChosen),
            });
        built.shown = readPack;
        built.edits = {onEdit(searchBox, showFiltered)};
        built.activations = {onActivate(statementList, openChosen)};
        return built;
    }();
    return form;
}

} // namespace qm
