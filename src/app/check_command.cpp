// SPDX-License-Identifier: GPL-3.0-or-later
#include "check_command.h"
#include "check/check.h"
#include "ids/id_import.h"
#include "pack/pack_check.h"
#include "platform/file_errors.h"
#include "platform/outside_file.h"
#include "platform/platform.h"

#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <memory>

using namespace Qt::StringLiterals;

namespace qm::app {

namespace {

const char usage[] = R"(Usage: quillmere [--lang en|zh] [--check [--zenutils] [--ids FILE|PACK] FILE|DIR...]
       quillmere [--lang en|zh] --check-pack PACK

Without arguments, opens the main window.

  --lang en|zh         Opens the windows in English or in Chinese, whatever was
                       chosen in the About window. Without it, the windows speak
                       the language last chosen there, Chinese at first.
  --check FILE|DIR...  Checks CraftTweaker scripts (.zs) and fusion recipe files
                       (.json) the way the game reads them, without a window or a
                       display. A folder stands for every .zs and .json file below
                       it. Prints FILE:LINE:COL: message for each problem, and
                       FILE:LINE:COL: warning: message for what the game loads but
                       shows garbled.
  --zenutils           With --check: reads the scripts by the rules of ZenUtils, a
                       mod that widens CraftTweaker's language (?? ?. ?= `...`
                       $orderly expand), as a pack that has it does.
  --ids FILE|PACK      With --check: also reports every bracketed ID of a script
                       that the pack's ID table does not hold, as
                       FILE:LINE:COL: unknown item <x:y>; nearest <x:z>
                       and an item of a mod the pack does not have as
                       FILE:LINE:COL: no mod with this namespace in the pack: <x:y>
                       The table is read from a crafttweaker.log, a world's
                       level.dat, or a pack folder (its crafttweaker.log if that
                       holds IDs, else all its worlds together).
  --check-pack PACK    Checks a pack folder (the game instance): every .zs below
                       PACK/scripts and PACK/config/brandon3055/
                       CustomFusionRecipes.json, with the pack's own ID table, by
                       the rules the pack's game reads them with (the first line
                       says which). Then prints the script errors the game wrote
                       into PACK/crafttweaker.log at its last start, as
                       FILE:LINE: game: message (they do not change the exit
                       status: the scripts may have been fixed since).
  --help               Shows this text.

Exit status: 0 when every file is clean (warnings aside), 1 when a file has a
problem (an unknown ID included), 2 when a file, or a folder below DIR, cannot be
read or an argument is wrong.
)";

using qm::platform::Stream;

void print(Stream stream, const QString &text)
{
    qm::platform::writeText(stream, text.toUtf8());
}

bool isFusionDocument(const QString &path)
{
    return path.endsWith(u".json"_s, Qt::CaseInsensitive);
}

// The ID table of --ids: a crafttweaker.log or level.dat, or a pack folder's own.
std::optional<qm::ids::IdTable> readIdTable(const QString &source, QString *error)
{
    qm::ids::IdImport imported;
    if (QFileInfo(source).isDir()) {
        imported = qm::pack::followPackTable(qm::pack::readPackLayout(source), {});
        if (!imported.table && imported.error.isEmpty())
            imported.error = u"no crafttweaker.log with IDs and no saves/*/level.dat in this folder"_s;
    } else {
        imported = qm::ids::importIdFile(source);
        if (!imported.table && imported.error.isEmpty())
            imported.error = u"no IDs in this file"_s;
    }
    if (!imported.table)
        *error = u"%1: %2"_s.arg(source, imported.error.replace(u"\r\n"_s, u" "_s));
    return imported.table;
}

// One problem of a file shown as path: "PATH:LINE:COL: message" into out, or, for a file that could not be
// read, on the error output (what was gathered for the output goes first, to keep the order). Raises status.
void report(const qm::pack::PackProblem &problem, const QString &path, QString *out, int *status)
{
    if (problem.unreadable) {
        print(Stream::Output, std::exchange(*out, QString()));
        print(Stream::Error, u"quillmere: %1: %2\n"_s.arg(path, problem.problem));
        *status = 2;
        return;
    }
    *out += u"%1:%2:%3: %4%5\n"_s.arg(path, QString::number(problem.line), QString::number(problem.column),
                                      problem.warning ? u"warning: "_s : QString(), problem.problem);
    if (!problem.warning)
        *status = std::max(*status, 1);
}

// Every file checked, in the files' order.
QList<QList<qm::pack::PackProblem>> checked(const QList<qm::pack::PackFile> &files, const qm::ids::IdTable &table,
                                            qm::check::Dialect dialect)
{
    QList<QList<qm::pack::PackProblem>> results(files.size());
    qm::pack::checkFiles(
        files, table, dialect, qm::pack::Wording::English,
        [&results](qsizetype index, QList<qm::pack::PackProblem> problems) { results[index] = std::move(problems); });
    return results;
}

// quillmere --check-pack PACK: the rules, the pack's files with its own table, then what the game said.
int checkPack(const QString &folder)
{
    const qm::pack::PackLayout layout = qm::pack::readPackLayout(folder);
    if (!layout.isPack()) {
        print(Stream::Error,
              u"quillmere: %1: not a pack folder (it has neither scripts/ nor crafttweaker.log)\n"_s.arg(folder));
        return 2;
    }
    const qm::pack::ScriptRules rules = qm::pack::packRules(layout);
    const qm::ids::IdImport imported = qm::pack::followPackTable(layout, {});
    const QDir pack(folder);
    QString out = u"rules: %1\n"_s.arg(qm::pack::rulesText(rules, qm::pack::Wording::English));
    int status = 0;
    for (const QList<qm::pack::PackProblem> &problems :
         checked(qm::pack::packFiles(layout), imported.table.value_or(qm::ids::IdTable()), rules.dialect)) {
        for (const qm::pack::PackProblem &problem : problems)
            report(problem, pack.filePath(problem.file), &out, &status);
    }
    const qm::pack::GameLog log = qm::pack::readPackGameLog(layout);
    const QString logPath = pack.filePath(u"crafttweaker.log"_s);
    for (const qm::pack::GameError &error : log.errors) {
        if (error.file.isEmpty())
            out += u"%1: game: %2\n"_s.arg(logPath, error.message);
        else if (error.line == 0)
            out += u"%1: game: %2\n"_s.arg(pack.filePath(error.file), error.message);
        else
            out += u"%1:%2: game: %3\n"_s.arg(pack.filePath(error.file), QString::number(error.line), error.message);
    }
    if (log.newerCraftTweaker)
        out += u"%1: game: this log was written by CraftTweaker for Minecraft 1.14 or later, newer than the "
               "CraftTweaker 1.12 this program reads: its errors are not listed\n"_s.arg(logPath);
    print(Stream::Output, out);
    return status;
}

bool isChecked(const QString &name)
{
    return name.endsWith(u".zs"_s, Qt::CaseInsensitive) || name.endsWith(u".json"_s, Qt::CaseInsensitive);
}

struct Found
{
    QStringList files;
    QStringList unreadable; // "PATH: why", for what could not be looked into
};

// Every .zs and .json file below folder. A folder that cannot be read, or an entry that cannot be looked at,
// is noted: what is in it may have problems. Links to folders are not followed.
void collect(const QString &folder, Found &found)
{
    if (!QFileInfo(folder).isReadable()) {
        found.unreadable.append(u"%1: 无法读取这个文件夹（没有权限），里面的文件没有检查"_s.arg(folder));
        return;
    }
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        const QString path = it.next();
        platform::clearSystemError();
        const QFileInfo info(path);
        if (!info.exists() && !info.isSymLink()) {
            // Listed, but it cannot even be looked at (a folder that may be listed but not entered).
            found.unreadable.append(u"%1: 无法查看（%2），没有检查"_s.arg(path, systemErrorReason(u"没有权限"_s)));
        } else if (info.isDir() && !info.isSymLink()) {
            collect(path, found);
        } else if (isChecked(info.fileName())) {
            found.files.append(path);
        }
    }
}

} // namespace

// quillmere --check [--zenutils] [--ids FILE|PACK] FILE|DIR..., --check-pack PACK and --help: no window, no
// display; --lang goes with each of them.
int runCommandLine(const QStringList &arguments)
{
    if (arguments.contains(u"--help"_s) || arguments.contains(u"-h"_s)) {
        qm::platform::writeText(Stream::Output, usage);
        return 0;
    }
    QStringList paths;
    QString wrong;
    QString idSource;
    QString pack;
    bool zenUtils = false;
    bool options = true;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        const auto wrongOnce = [&wrong](const QString &why) {
            if (wrong.isEmpty())
                wrong = why;
        };
        if (options && argument == u"--")
            options = false;
        else if (options && argument == u"--check")
            continue;
        else if (options && argument == u"--zenutils")
            zenUtils = true;
        else if (options && argument == u"--lang") {
            if (i + 1 >= arguments.size() || (arguments[i + 1] != u"en" && arguments[i + 1] != u"zh"))
                wrongOnce(u"--lang needs en or zh"_s);
            else
                ++i;
        } else if (options && (argument == u"--ids" || argument == u"--check-pack")) {
            if (i + 1 >= arguments.size()) {
                wrongOnce(u"%1 needs a file or a folder"_s.arg(argument));
                continue;
            }
            (argument == u"--ids" ? idSource : pack) = arguments[++i];
        } else if (options && argument.startsWith(u'-'))
            wrongOnce(u"unknown option %1"_s.arg(argument));
        else
            paths.append(argument);
    }
    if (wrong.isEmpty() && !pack.isEmpty() && (!paths.isEmpty() || !idSource.isEmpty() || zenUtils))
        wrong = u"--check-pack takes one pack folder and nothing else"_s;
    if (wrong.isEmpty() && pack.isEmpty() && paths.isEmpty())
        wrong = u"--check needs a file or a folder"_s;
    if (!wrong.isEmpty()) {
        print(Stream::Error, u"quillmere: %1\n\n"_s.arg(wrong));
        qm::platform::writeText(Stream::Error, usage);
        return 2;
    }
    if (!pack.isEmpty())
        return checkPack(pack);
    qm::ids::IdTable table;
    if (!idSource.isEmpty()) {
        QString error;
        std::optional<qm::ids::IdTable> read = readIdTable(idSource, &error);
        if (!read) {
            print(Stream::Error, u"quillmere: %1\n"_s.arg(error));
            return 2;
        }
        table = std::move(*read);
    }
    // Every argument's files, each folder's sorted, checked together; reported in that order.
    QList<qm::pack::PackFile> files;
    QList<std::pair<qsizetype, QStringList>> unreadable; // after the files of each argument, what was not read
    for (const QString &path : std::as_const(paths)) {
        Found found;
        if (QFileInfo(path).isDir()) {
            collect(path, found);
            found.files.sort();
            found.unreadable.sort();
        } else {
            found.files.append(path);
        }
        for (const QString &file : std::as_const(found.files))
            files.append({file, file, isFusionDocument(file)});
        unreadable.append({files.size(), found.unreadable});
    }
    QString out;
    int status = 0;
    const QList<QList<qm::pack::PackProblem>> results =
        checked(files, table, zenUtils ? qm::check::Dialect::ZenUtils : qm::check::Dialect::CraftTweaker);
    qsizetype next = 0;
    for (const auto &[upTo, what] : std::as_const(unreadable)) {
        for (; next < upTo; ++next) {
            for (const qm::pack::PackProblem &problem : results[next])
                report(problem, problem.file, &out, &status);
        }
        for (const QString &entry : what) {
            print(Stream::Output, std::exchange(out, QString()));
            print(Stream::Error, u"quillmere: %1\n"_s.arg(entry));
            status = 2;
        }
    }
    print(Stream::Output, out);
    return status;
}

bool isCommandLine(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--check") == 0 || std::strcmp(argv[i], "--check-pack") == 0
            || std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            return true;
    }
    return false;
}

} // namespace qm::app
