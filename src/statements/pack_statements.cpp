// SPDX-License-Identifier: GPL-3.0-or-later
#include "statements/pack_statements.h"

#include "platform/outside_file.h"
#include "platform/parallel.h"

#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

using namespace Qt::StringLiterals;

namespace qm::statements {

namespace {

// The bytes are taken by value and moved into the result once the script has been read from them.
// They stay with the statements because Found::begin and Found::end are places in them. search has
// one text for each statement, at the same index as in found.
FileStatements statementsOf(QByteArray bytes, const Matcher &matcher, const Names &globals, check::Dialect dialect)
{
    FileStatements read;
    read.found = matcher.find(readScript(bytes, globals, dialect));
    read.bytes = std::move(bytes);
    for (const Found &found : std::as_const(read.found))
        read.search.append(searchText(found));
    return read;
}

} // namespace

// Works in two passes, as no file can be matched before the globals of all files are known. done
// gets the index in files and is called from the parallel work, in the order in which files
// finish, but never twice at once.
void readFiles(const QList<ScriptFile> &files, const Matcher &matcher,
               const std::function<void(qsizetype, FileStatements)> &done, Names *globalsOut, check::Dialect dialect,
               Progress *progress)
{
    // First every file, and the globals of those that declare any: a global is known in every script.
    QList<OutsideFile> read(files.size());
    // Each call of the work below writes only the entries of its own index, so the two lists need
    // no lock.
    QList<Names> declared(files.size());
    inParallel(
        files.size(),
        [&](qsizetype i) {
            read[i] = readOutsideFile(files[i].path);
            // A plain search for the word spares most of the work of a full read. Where the word
            // stands for something else, the script is just read once more than needed.
            if (read[i].ok() && read[i].bytes.contains("global"))
                declared[i] = readScript(read[i].bytes, {}, dialect).globals;
        },
        progress);
    Names globals;
    // Put together in the order of files and not as the reads finish, so a name declared in two
    // files has the same outcome on each run.
    for (const Names &names : std::as_const(declared)) {
        for (auto it = names.cbegin(); it != names.cend(); ++it)
            globals.insert(it.key(), it.value());
    }
    std::mutex reporting;
    std::atomic<qsizetype> finished = 0;
    inParallel(
        files.size(),
        [&](qsizetype i) {
            FileStatements statements;
            // The bytes are moved out, as nothing reads them from here again. A file that could
            // not be read is still reported, with its error and no statements.
            if (read[i].ok())
                statements = statementsOf(std::move(read[i].bytes), matcher, globals, dialect);
            else
                statements.error = read[i].error;
            // Held over both the report and the count, so calls of done do not overlap and the
            // progress does not go back. A slow done holds up the other files.
            const std::lock_guard lock(reporting);
            done(i, std::move(statements));
            if (progress)
                progress->setPart(++finished, files.size());
        },
        progress);
    // Moved only after the second pass, whose work uses globals by reference.
    if (globalsOut)
        *globalsOut = std::move(globals);
}

// Reads one file anew with globals the caller already has, such as those from readFiles(); it
// looks through no other file for them.
FileStatements readFile(const ScriptFile &file, const Matcher &matcher, const Names &globals, check::Dialect dialect)
{
    OutsideFile read = readOutsideFile(file.path);
    if (!read.ok()) {
        FileStatements failed;
        failed.error = read.error;
        return failed;
    }
    return statementsOf(std::move(read.bytes), matcher, globals, dialect);
}

QString searchText(const Found &found)
{
    QString text = found.oneLine;
    // A filter's word holds no blanks, so the line break keeps it from matching across the end of
    // one text and the start of the next.
    for (const QString &use : found.uses)
        text += u'\n' + use;
    return text.toLower();
}

Filter::Filter(const QString &typed)
{
    static const QRegularExpression blanks(u"\\s+"_s);
    m_words = typed.toLower().split(blanks, Qt::SkipEmptyParts);
    // A filter of more words than a mask holds keeps the first ones: nobody types 64 words.
    m_words = m_words.mid(0, 64);
    // The searchers keep pointers to the characters of the words. They are made after the list is
    // cut, and m_words must not change while they are in use.
    for (const QString &word : std::as_const(m_words)) {
        const auto *begin = reinterpret_cast<const char16_t *>(word.constData());
        m_searchers.emplace_back(begin, begin + word.size());
    }
}

// The words are in lower case and the search is exact, so the text has to be in lower case
// already.
bool Filter::holds(const QString &text, qsizetype word) const
{
    const auto *begin = reinterpret_cast<const char16_t *>(text.constData());
    const char16_t *end = begin + text.size();
    return m_searchers[size_t(word)](begin, end).first != end;
}

quint64 Filter::wordsIn(const QString &text) const
{
    // Bit i of the result stands for word i: with the words "iron" and "gear", "Iron plate" gives
    // 1 and "Gear" gives 2.
    const QString lower = text.toLower();
    quint64 found = 0;
    for (qsizetype i = 0; i < m_words.size(); ++i) {
        if (holds(lower, i))
            found |= quint64(1) << i;
    }
    return found;
}

// Each word has to be found, but each may be in another place: the file's name, the labels of the
// mod and the method, or the statement. searchText is expected as searchText() makes it, in lower
// case.
bool Filter::matches(const QString &searchText, const QString &file, const methods::FormRef &form) const
{
    if (m_words.isEmpty())
        return true;
    // Only the last file's words are kept, which pays off when statements come file by file. The
    // labels below are kept for each method. Both change in this const method, so one Filter must
    // not be used by two threads at once.
    if (file != m_file) {
        m_file = file;
        m_inFile = wordsIn(file);
    }
    auto labels = m_inLabels.constFind(form.method);
    if (labels == m_inLabels.cend()) {
        const methods::ModFile &mod = *form.mod;
        const methods::Method &method = *form.method;
        const QStringList parts{mod.mod,           mod.label.zh,     mod.label.en,    method.machine.zh,
                                method.machine.en, method.action.zh, method.action.en};
        labels = m_inLabels.insert(form.method, wordsIn(parts.join(u'\n')));
    }
    const quint64 elsewhere = m_inFile | *labels;
    // Only words found nowhere else are searched for in the statement. With "jei iron" and "jei"
    // in a label, elsewhere is 1 and only "iron" is looked for.
    for (qsizetype i = 0; i < m_words.size(); ++i) {
        if (!(elsewhere & (quint64(1) << i)) && !holds(searchText, i))
            return false;
    }
    return true;
}

} // namespace qm::statements
