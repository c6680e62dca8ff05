// SPDX-License-Identifier: GPL-3.0-or-later
#include "statements/pack_statements.h"

#include "platform/outside_file.h"

#include <QRegularExpression>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace qm::statements {

namespace {

// Runs work(i) for every i below count on several threads.
void onThreads(qsizetype count, const std::function<void(qsizetype)> &work)
{
    std::atomic<qsizetype> next = 0;
    const auto run = [&] {
        for (qsizetype i = next++; i < count; i = next++)
            work(i);
    };
    const qsizetype threads = std::clamp<qsizetype>(qsizetype(std::thread::hardware_concurrency()), 1, count);
    std::vector<std::thread> workers;
    for (qsizetype i = 1; i < threads; ++i)
        workers.emplace_back(run);
    run();
    for (std::thread &worker : workers)
        worker.join();
}

FileStatements statementsOf(QByteArray bytes, const Matcher &matcher, const Names &globals)
{
    FileStatements read;
    read.found = matcher.find(readScript(bytes, globals));
    read.bytes = std::move(bytes);
    return read;
}

} // namespace

void readFiles(const QList<ScriptFile> &files, const Matcher &matcher,
               const std::function<void(qsizetype, FileStatements)> &done, Names *globalsOut)
{
    // First every file, and the globals of those that declare any: a global is known in every script.
    QList<OutsideFile> read(files.size());
    QList<Names> declared(files.size());
    onThreads(files.size(), [&](qsizetype i) {
        read[i] = readOutsideFile(files[i].path);
        if (read[i].ok() && read[i].bytes.contains("global"))
            declared[i] = readScript(read[i].bytes).globals;
    });
    Names globals;
    for (const Names &names : std::as_const(declared)) {
        for (auto it = names.cbegin(); it != names.cend(); ++it)
            globals.insert(it.key(), it.value());
    }
    std::mutex reporting;
    onThreads(files.size(), [&](qsizetype i) {
        FileStatements statements;
        if (read[i].ok())
            statements = statementsOf(std::move(read[i].bytes), matcher, globals);
        else
            statements.error = read[i].error;
        const std::lock_guard lock(reporting);
        done(i, std::move(statements));
    });
    if (globalsOut)
        *globalsOut = std::move(globals);
}

FileStatements readFile(const ScriptFile &file, const Matcher &matcher, const Names &globals)
{
    OutsideFile read = readOutsideFile(file.path);
    if (!read.ok()) {
        FileStatements failed;
        failed.error = read.error;
        return failed;
    }
    return statementsOf(std::move(read.bytes), matcher, globals);
}

bool matchesFilter(const QString &text, const QString &filter)
{
    static const QRegularExpression blanks(u"\\s+"_s);
    const QStringList words = filter.split(blanks, Qt::SkipEmptyParts);
    return std::all_of(words.cbegin(), words.cend(),
                       [&](const QString &word) { return text.contains(word, Qt::CaseInsensitive); });
}

QString searchText(const QString &shown, const Found &found)
{
    const methods::ModFile &mod = *found.form.mod;
    const methods::Method &method = *found.form.method;
    QStringList parts{shown,           mod.mod,           mod.label.zh,  mod.label.en, method.machine.zh,
                      method.machine.en, method.action.zh, method.action.en, found.oneLine};
    parts += found.uses;
    return parts.join(u'\n');
}

} // namespace qm::statements
