// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "message/message.h"
#include "statements/catalog_match.h"

#include <functional>

// The statements of many scripts, a pack's: read on several threads, the globals of all of them known to each.
namespace qm::statements {

struct ScriptFile
{
    QString path;  // where it is
    QString shown; // as the window or the command line names it: "scripts/a.zs"
};

struct FileStatements
{
    QByteArray bytes; // the file as read
    QList<Found> found;
    Message error; // why it could not be read; empty when it was
};

// Reads the files, then the statements of each that call a method of the catalog, the globals every one of them
// declares known to all. done() is called once per file, never on two threads at once, in no particular order,
// with the file's index in files. The globals are left in globals, if given, for reading a file again.
void readFiles(const QList<ScriptFile> &files, const Matcher &matcher,
               const std::function<void(qsizetype index, FileStatements statements)> &done, Names *globals = nullptr);

// One file read again, with the globals the pack's files declare.
FileStatements readFile(const ScriptFile &file, const Matcher &matcher, const Names &globals);

// Whether every word of the filter stands in the text (letters in any case); an empty filter matches all.
bool matchesFilter(const QString &text, const QString &filter);

// What a filter is looked for in: the file, the method's mod, machine and action in both languages, its class and
// method names, the statement on one line and what the names it uses stand for.
QString searchText(const QString &shown, const Found &found);

} // namespace qm::statements
