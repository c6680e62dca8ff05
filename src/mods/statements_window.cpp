// SPDX-License-Identifier: GPL-3.0-or-later
// The statements of the chosen pack's scripts that call a method of the catalog: read aside while the window
// paints, searched on any text, each opened in its method's form, which writes over it in place.
#include "mods/mod_windows.h"

#include "core/pack_choice.h"
#include "pack/pack_check.h"
#include "pack/pack_layout.h"
#include "statements/form_filling.h"
#include "statements/pack_statements.h"
#include "statements/replace.h"

#include <QDir>
#include <QElapsedTimer>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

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
    check::Dialect dialect = check::Dialect::CraftTweaker; // the pack's rules
    QList<Row> rows;
    QList<qsizetype> shown;                      // the rows the list shows, in the order added
    QList<qsizetype> pending;                    // the rows the filter lets through that the list does not show yet
    QHash<const methods::ModFile *, int> counts; // of the rows the filter lets through, by mod
    int generation = 0;                          // a new filter makes a new one
    QList<bool> arrived;                         // for each file: read
    qsizetype listed = 0;                        // the files whose rows are in, from the first on
    bool reading = false;                        // the files are being read: that work's polls fill the list
};

// What the reading of the files hands the window, from its threads.
struct Arrivals
{
    std::mutex mutex;
    QList<std::pair<qsizetype, statements::FileStatements>> ready;
    statements::Names globals;
};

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
            Message::verbatim(found.form.mod->label.in(language)),
            Message::verbatim(method.machine.in(language) + u" · "_s + method.action.in(language)),
            placeOf(found.places),
            Message::verbatim(shortened(found.oneLine))};
}

// How many of the statements the filter lets through each mod has, the most first.
void showCounts(FormInstance &window, const Read &read)
{
    const Language language = window.session().host.language();
    QList<std::pair<QString, int>> counts;
    for (auto it = read.counts.cbegin(); it != read.counts.cend(); ++it)
        counts.append({it.key()->label.in(language), it.value()});
    std::sort(counts.begin(), counts.end(), [](const auto &a, const auto &b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    QStringList parts;
    qsizetype total = 0;
    for (const auto &[mod, count] : std::as_const(counts)) {
        parts.append(u"%1 %2"_s.arg(mod).arg(count));
        total += count;
    }
    window.setCaption(QString::fromUtf8(countsLabel),
                      Message(Msg::StatementsShown, {total, Message::verbatim(parts.join(u" · "_s))}));
}

// The rows from first on that the filter lets through wait for the list.
void filterFrom(FormInstance &window, Read &read, qsizetype first)
{
    const statements::Filter filter(window.text(QString::fromUtf8(searchBox)));
    for (qsizetype i = first; i < read.rows.size(); ++i) {
        const Row &row = read.rows[i];
        const methods::FormRef &form = read.statements[row.file].found[row.found].form;
        if (!filter.matches(row.search, read.files[row.file].shown, form))
            continue;
        read.pending.append(i);
        ++read.counts[form.mod];
    }
}

// Rows that wait go into the list for a moment's work at most, so that the window goes on painting and taking
// keys while a long list fills; true once none waits.
bool showSome(FormInstance &window, Read &read)
{
    const Language language = window.session().host.language();
    QElapsedTimer clock;
    clock.start();
    qsizetype taken = 0;
    while (taken < read.pending.size() && clock.elapsed() < 10) {
        const qsizetype chunk = std::min<qsizetype>(200, read.pending.size() - taken);
        QList<MessageRow> rows;
        rows.reserve(chunk);
        for (qsizetype i = taken; i < taken + chunk; ++i) {
            rows.append(rowOf(read, read.rows[read.pending[i]], language));
            read.shown.append(read.pending[i]);
        }
        window.appendRows(QString::fromUtf8(statementList), rows);
        taken += chunk;
    }
    read.pending.remove(0, taken);
    return read.pending.isEmpty();
}

// The waiting rows into the list a moment at a time, the desktop handling events between: work aside that only
// waits, whose polls fill the list, until none waits or a newer filter takes over.
void showPending(FormInstance &window)
{
    using namespace std::chrono_literals;
    Read &read = window.kept<Read>();
    if (read.pending.isEmpty() || read.reading)
        return;
    const int generation = read.generation;
    auto drained = std::make_shared<std::atomic<bool>>(false);
    window.runAside(
        [drained](Progress &progress) {
            for (int i = 0; i < 200 && !*drained && !progress.cancelled(); ++i)
                std::this_thread::sleep_for(5ms);
        },
        [&window, generation, drained] {
            Read &read = window.kept<Read>();
            if (read.generation != generation || showSome(window, read))
                *drained = true;
        },
        [&window, generation] {
            if (window.kept<Read>().generation == generation)
                showPending(window);
        });
}

void showFiltered(FormInstance &window)
{
    Read &read = window.kept<Read>();
    ++read.generation;
    read.shown.clear();
    read.pending.clear();
    read.counts.clear();
    window.clearRows(QString::fromUtf8(statementList));
    filterFrom(window, read, 0);
    showCounts(window, read);
    // A few rows go in at once.
    if (!showSome(window, read))
        showPending(window);
}

void addRows(Read &read, qsizetype file)
{
    const QList<statements::Found> &found = read.statements[file].found;
    for (qsizetype i = 0; i < found.size(); ++i)
        read.rows.append({file, i, read.statements[file].search.value(i)});
}

void showSummary(FormInstance &window, const Read &read)
{
    window.setCaption(QString::fromUtf8(statusLabel),
                      Message(Msg::StatementsFound, {read.files.size(), read.rows.size()}));
}

// Every script of the chosen pack read aside; each file's rows reach the list as soon as it is read, in the files'
// order.
void readPack(FormInstance &window)
{
    Session &session = window.session();
    Read &read = window.kept<Read>();
    const Text folder = chosenPack(session);
    window.setProgress(QString::fromUtf8(progress), 0);
    window.setCaption(QString::fromUtf8(statusLabel),
                      Message(Msg::StatementsReading, {QDir::toNativeSeparators(folder)}));
    // Listing the scripts can take long (a scripts folder that leads to the whole disk): aside, while the window
    // waits, as the pack window lists them.
    pack::PackLayout layout;
    session.host.waitFor(Message(Msg::ReadingPack, {QDir::toNativeSeparators(folder)}),
                         [&](Progress &listing) { layout = pack::readPackLayout(folder, &listing); });
    read.dialect = pack::packRules(layout).dialect;
    const QDir pack(folder);
    for (const QString &script : layout.scripts)
        read.files.append({pack.filePath(script), QDir::toNativeSeparators(script)});
    read.statements.resize(read.files.size());
    read.arrived.resize(read.files.size());
    read.reading = true;
    auto arrivals = std::make_shared<Arrivals>();
    window.runAside(
        [arrivals, files = read.files, dialect = read.dialect](Progress &progress) {
            statements::Names globals;
            statements::readFiles(
                files, statements::builtinMatcher(),
                [&arrivals](qsizetype index, statements::FileStatements statements) {
                    const std::lock_guard lock(arrivals->mutex);
                    arrivals->ready.append({index, std::move(statements)});
                },
                &globals, dialect, &progress);
            const std::lock_guard lock(arrivals->mutex);
            arrivals->globals = std::move(globals);
        },
        [arrivals, &window] {
            Read &read = window.kept<Read>();
            QList<std::pair<qsizetype, statements::FileStatements>> arrived;
            {
                const std::lock_guard lock(arrivals->mutex);
                arrived.swap(arrivals->ready);
            }
            for (auto &[index, statements] : arrived) {
                read.statements[index] = std::move(statements);
                read.arrived[index] = true;
            }
            const qsizetype first = read.rows.size();
            for (; read.listed < read.files.size() && read.arrived[read.listed]; ++read.listed)
                addRows(read, read.listed);
            filterFrom(window, read, first);
            showCounts(window, read);
            showSome(window, read);
            window.setProgress(QString::fromUtf8(progress),
                               read.files.isEmpty() ? 100 : int(read.listed * 100 / read.files.size()));
        },
        [arrivals, &window] {
            Read &read = window.kept<Read>();
            {
                const std::lock_guard lock(arrivals->mutex);
                read.globals = std::move(arrivals->globals);
            }
            read.reading = false;
            window.setProgress(QString::fromUtf8(progress), 100);
            showSummary(window, read);
            showCounts(window, read);
            showPending(window);
        });
}

// A file written from a form is read again: its rows stand for what it holds now.
void readAgain(FormInstance &window, qsizetype file)
{
    Read &read = window.kept<Read>();
    statements::FileStatements again =
        statements::readFile(read.files[file], statements::builtinMatcher(), read.globals, read.dialect);
    if (again.bytes == read.statements[file].bytes)
        return;
    read.statements[file] = std::move(again);
    // The file's rows, which stand together, where they stood.
    QList<Row> rows;
    for (const Row &row : std::as_const(read.rows)) {
        if (row.file != file)
            rows.append(row);
        else if (rows.isEmpty() || rows.constLast().file != file)
            rows.append({file, -1, {}});
    }
    read.rows.clear();
    for (const Row &row : std::as_const(rows)) {
        if (row.found >= 0)
            read.rows.append(row);
        else
            addRows(read, file);
    }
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
        FormTemplate built =
            makeForm("StatementsWindow", "脚本中的语句", {960, 600},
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
