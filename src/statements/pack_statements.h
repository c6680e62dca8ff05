// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "message/message.h"
#include "platform/progress.h"
#include "statements/catalog_match.h"

#include <functional>
#include <vector>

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
    QStringList search; // for each statement found, what a filter is looked for in (searchText)
    Message error;      // why it could not be read; empty when it was
};

// Reads the files, then the statements of each that call a method of the catalog, the globals every one of them
// declares known to all, by the rules the game reads them by. done() is called once per file, never on two threads
// at once, in no particular order, with the file's index in files. The globals are left in globals, if given, for
// reading a file again. A progress that is cancelled stops it after the files being read then.
void readFiles(const QList<ScriptFile> &files, const Matcher &matcher,
               const std::function<void(qsizetype index, FileStatements statements)> &done, Names *globals = nullptr,
               check::Dialect dialect = check::Dialect::CraftTweaker, Progress *progress = nullptr);

// One file read again, with the globals the pack's files declare.
FileStatements readFile(const ScriptFile &file, const Matcher &matcher, const Names &globals,
                        check::Dialect dialect = check::Dialect::CraftTweaker);

// What a filter is looked for in of a statement itself, in lower case: the statement on one line, and what the
// names it uses stand for.
QString searchText(const Found &found);

// A filter typed: words, each of which must stand in the statement's searchText(), the name of its file or the
// labels of its method (its mod, machine and action in both languages), letters in any case. No word lets every
// statement through.
class Filter
{
public:
    explicit Filter(const QString &typed);
    bool matches(const QString &searchText, const QString &file, const methods::FormRef &form) const;

private:
    using Searcher = std::boyer_moore_horspool_searcher<const char16_t *>;
    QStringList m_words;
    std::vector<Searcher> m_searchers; // one for each word, over texts in lower case
    // The words the labels of a method hold, a bit each; those the file asked for last holds.
    mutable QHash<const methods::Method *, quint64> m_inLabels;
    mutable QString m_file;
    mutable quint64 m_inFile = 0;

    bool holds(const QString &text, qsizetype word) const;
    quint64 wordsIn(const QString &text) const;
};

} // namespace qm::statements
