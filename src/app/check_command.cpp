// SPDX-License-Identifier: GPL-3.0-or-later
#include "check_command.h"
#include "check.h"
#include "file_errors.h"
#include "outside_file.h"
#include "platform.h"

#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

using namespace Qt::StringLiterals;

namespace qm::app {

namespace {

const char usage[] = R"(Usage: quillmere [--check FILE|DIR...]

Without arguments, opens the main window.

  --check FILE|DIR...  Checks CraftTweaker scripts (.zs) and fusion recipe files
                       (.json) the way the game reads them, without a window or a
                       display. A folder stands for every .zs and .json file below
                       it. Prints FILE:LINE:COL: message for each problem.
                       Exit status: 0 when every file is clean, 1 when a file has a
                       problem, 2 when a file, or a folder below DIR, cannot be
                       read or an argument is wrong.
  --help               Shows this text.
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

// 0 clean, 1 problems, 2 unreadable.
int checkFile(const QString &path)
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
    print(Stream::Output, out);
    return problems.isEmpty() ? 0 : 1;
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
            found.files.append(QDir::toNativeSeparators(path));
        }
    }
}

} // namespace

// quillmere --check FILE|DIR... and --help: no window, no display.
int runCommandLine(const QStringList &arguments)
{
    if (arguments.contains(u"--help"_s) || arguments.contains(u"-h"_s)) {
        qm::platform::writeText(Stream::Output, usage);
        return 0;
    }
    QStringList paths;
    QString wrong;
    bool options = true;
    for (const QString &argument : arguments) {
        if (options && argument == u"--")
            options = false;
        else if (options && argument == u"--check")
            continue;
        else if (options && argument.startsWith(u'-'))
            wrong = wrong.isEmpty() ? u"unknown option %1"_s.arg(argument) : wrong;
        else
            paths.append(argument);
    }
    if (wrong.isEmpty() && paths.isEmpty())
        wrong = u"--check needs a file or a folder"_s;
    if (!wrong.isEmpty()) {
        print(Stream::Error, u"quillmere: %1\n\n"_s.arg(wrong));
        qm::platform::writeText(Stream::Error, usage);
        return 2;
    }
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
            status = std::max(status, checkFile(file));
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
        if (std::strcmp(argv[i], "--check") == 0 || std::strcmp(argv[i], "--help") == 0
            || std::strcmp(argv[i], "-h") == 0)
            return true;
    }
    return false;
}

} // namespace qm::app
