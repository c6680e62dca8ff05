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

const char usage[] = R"(Usage: quillmere [--lang en|zh] [--check [--ids FILE|PACK] FILE|DIR...]
       quillmere --check-pack PACK

Without arguments, opens the main window.

  --lang en|zh         Opens the windows in English or in Chinese, whatever was
                       chosen in the About window. Without it, the windows speak
                       the language last chosen there, Chinese at first.
  --check FILE|DIR...  Checks CraftTweaker scripts (.zs) and fusion recipe files
                       (.json) the way the game reads them, without a window or a
                       display. A folder stands for every .zs and .json file below
                       it. Prints FILE:LINE:COL: message for each problem.
  --ids FILE|PACK      With --check: also reports every bracketed ID of a script
                       that the pack's ID table does not hold, as
                       FILE:LINE:COL: unknown item <x:y>; nearest <x:z>
                       The table is read from a crafttweaker.log, a world's
                       level.dat, or a pack folder (its crafttweaker.log if that
                       holds IDs, else its newest saves/*/level.dat).
  --check-pack PACK    Checks a pack folder (the game instance): every .zs below
                       PACK/scripts and PACK/config/brandon3055/
                       CustomFusionRecipes.json, with the pack's own ID table.
                       Then prints the script errors the game wrote into
                       PACK/crafttweaker.log at its last start, as
                       FILE:LINE: game: message (they do not change the exit
                       status: the scripts may have been fixed since).
  --help               Shows this text.

Exit status: 0 when every file is clean, 1 when a file has a problem (an unknown
ID included), 2 when a file, or a folder below DIR, cannot be read or an argument
is wrong.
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

QString unknownIdLines(const QString &path, const QList<qm::ids::UnknownId> &unknown)
{
    QString out;
    for (const qm::ids::UnknownId &id : unknown) {
        QString kind = u"item"_s;
        for (const char16_t *prefix : {u"ore", u"block", u"liquid", u"gas", u"entity"}) {
            if (id.bracket.startsWith(u'<' + QString::fromUtf16(prefix) + u':', Qt::CaseInsensitive))
                kind = QString::fromUtf16(prefix);
        }
        out += u"%1:%2:%3: unknown %4 %5"_s.arg(path, QString::number(id.line), QString::number(id.column), kind,
                                                id.bracket);
        if (!id.suggestion.isEmpty())
            out += u"; nearest "_s + id.suggestion;
        out += u'\n';
    }
    return out;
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

// quillmere --check-pack PACK: the pack's files with its own table, then what the game said.
int checkPack(const QString &folder)
{
    const qm::pack::PackLayout layout = qm::pack::readPackLayout(folder);
    if (!layout.isPack()) {
        print(Stream::Error,
              u"quillmere: %1: not a pack folder (it has neither scripts/ nor crafttweaker.log)\n"_s.arg(folder));
        return 2;
    }
    const qm::ids::IdImport imported = qm::pack::followPackTable(layout, {});
    const qm::ids::IdTable table = imported.table.value_or(qm::ids::IdTable());
    const qm::ids::IdChecker ids(table);
    const QList<qm::pack::PackFile> files = qm::pack::packFiles(layout);
    QList<QList<qm::pack::PackProblem>> results(files.size());
    qm::pack::checkPackFiles(
        files, table.isEmpty() ? nullptr : &ids, qm::pack::Wording::English,
        [&results](qsizetype index, QList<qm::pack::PackProblem> problems) { results[index] = std::move(problems); });
    const QDir pack(folder);
    int status = 0;
    QString out;
    for (const QList<qm::pack::PackProblem> &problems : std::as_const(results)) {
        for (const qm::pack::PackProblem &problem : problems) {
            const QString path = pack.filePath(problem.file);
            if (problem.line == 0) {
                print(Stream::Error, u"quillmere: %1: %2\n"_s.arg(path, problem.problem));
                status = 2;
                continue;
            }
            out += u"%1:%2:%3: %4\n"_s.arg(path, QString::number(problem.line), QString::number(problem.column),
                                           problem.problem);
            status = std::max(status, 1);
        }
    }
    for (const qm::pack::GameError &error : qm::pack::readPackGameLog(layout).errors)
        out += u"%1:%2: game: %3\n"_s.arg(pack.filePath(error.file), QString::number(error.line), error.message);
    print(Stream::Output, out);
    return status;
}

// 0 clean, 1 problems, 2 unreadable. With a table, unknown bracketed IDs of a script are problems too.
int checkFile(const QString &path, const qm::ids::IdChecker *ids = nullptr)
{
    const OutsideFile file = readOutsideFile(path);
    if (!file.ok()) {
        print(Stream::Error, u"quillmere: %1: %2\n"_s.arg(path, file.error));
        return 2;
    }
    const QList<qm::check::Problem> problems =
        isFusionDocument(path) ? qm::check::checkFusionDocument(file.bytes) : qm::check::checkScript(file.bytes);
    QString out;
    for (const qm::check::Problem &problem : problems)
        out += u"%1:%2:%3: %4\n"_s.arg(path, QString::number(problem.line), QString::number(problem.column),
                                       qm::check::describe(problem));
    const QList<qm::ids::UnknownId> unknown =
        ids && !isFusionDocument(path) ? ids->find(QString::fromUtf8(file.bytes), 1000) : QList<qm::ids::UnknownId>();
    out += unknownIdLines(path, unknown);
    print(Stream::Output, out);
    return problems.isEmpty() && unknown.isEmpty() ? 0 : 1;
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

// quillmere --check [--ids FILE|PACK] FILE|DIR..., --check-pack PACK and --help: no window, no display.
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
    bool options = true;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (options && argument == u"--")
            options = false;
        else if (options && argument == u"--check")
            continue;
        else if (options && (argument == u"--ids" || argument == u"--check-pack")) {
            if (i + 1 >= arguments.size()) {
                wrong = wrong.isEmpty() ? u"%1 needs a file or a folder"_s.arg(argument) : wrong;
                continue;
            }
            (argument == u"--ids" ? idSource : pack) = arguments[++i];
        } else if (options && argument.startsWith(u'-'))
            wrong = wrong.isEmpty() ? u"unknown option %1"_s.arg(argument) : wrong;
        else
            paths.append(argument);
    }
    if (wrong.isEmpty() && !pack.isEmpty() && (!paths.isEmpty() || !idSource.isEmpty()))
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
    std::optional<qm::ids::IdTable> table;
    if (!idSource.isEmpty()) {
        QString error;
        table = readIdTable(idSource, &error);
        if (!table) {
            print(Stream::Error, u"quillmere: %1\n"_s.arg(error));
            return 2;
        }
    }
    const std::unique_ptr<qm::ids::IdChecker> ids = table ? std::make_unique<qm::ids::IdChecker>(*table) : nullptr;
    int status = 0;
    for (const QString &path : paths) {
        Found found;
        if (QFileInfo(path).isDir()) {
            collect(path, found);
            found.files.sort();
            found.unreadable.sort();
        } else {
            found.files.append(path);
        }
        for (const QString &file : std::as_const(found.files))
            status = std::max(status, checkFile(file, ids.get()));
        for (const QString &what : std::as_const(found.unreadable)) {
            print(Stream::Error, u"quillmere: %1\n"_s.arg(what));
            status = 2;
        }
    }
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
