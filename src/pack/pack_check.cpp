// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack/pack_check.h"

#include "check/check.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace qm::pack {

namespace {

// The texts of some 1-based lines of a file, without their line breaks, found in one pass: no index of every
// line, which for a file of blank lines would take eight bytes for each of its bytes.
QHash<int, QString> lineTexts(const QByteArray &bytes, QList<int> wanted)
{
    QHash<int, QString> texts;
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    qsizetype begin = 0;
    int line = 1;
    for (const int number : std::as_const(wanted)) {
        if (number < 1)
            continue;
        while (line < number && begin < bytes.size()) {
            const qsizetype lineBreak = bytes.indexOf('\n', begin);
            if (lineBreak < 0) {
                begin = bytes.size() + 1; // no such line
                break;
            }
            begin = lineBreak + 1;
            ++line;
        }
        if (line != number || begin > bytes.size())
            break;
        qsizetype end = bytes.indexOf('\n', begin);
        if (end < 0)
            end = bytes.size();
        if (end > begin && bytes[end - 1] == '\r')
            --end;
        // A line of a generated script can be very long: what the list shows is enough.
        constexpr qsizetype shown = 300;
        texts.insert(number, QString::fromUtf8(bytes.constData() + begin, std::min(end - begin, shown)));
    }
    return texts;
}

// Each problem's line as written.
void fillLineTexts(const QByteArray &bytes, QList<PackProblem> &problems)
{
    QList<int> wanted;
    for (const PackProblem &problem : std::as_const(problems))
        wanted.append(problem.line);
    const QHash<int, QString> texts = lineTexts(bytes, wanted);
    for (PackProblem &problem : problems)
        problem.lineText = texts.value(problem.line);
}

// What checking a file of this size may hold at its peak: its bytes, their text as UTF-16 for the ID check,
// and the check's own lists, which for a pathological script can be as large as the script again.
qint64 checkCost(qint64 size)
{
    return 4 * size + 64 * 1024;
}

// The memory the files checked at once may hold between them, as checkCost counts it. A file whose cost
// alone exceeds it is checked while no other is.
constexpr qint64 checkBudget = qint64(2) * 1024 * 1024 * 1024;

// Hands out the budget: a file waits until what it may hold fits beside the files being checked.
class Budget
{
public:
    void take(qint64 cost)
    {
        std::unique_lock lock(m_mutex);
        m_freed.wait(lock, [&] { return m_held == 0 || m_held + cost <= checkBudget; });
        m_held += cost;
    }
    void give(qint64 cost)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_held -= cost;
        }
        m_freed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_freed;
    qint64 m_held = 0;
};

// "<ore:ingotIron>" is an ore name, "<minecraft:stone>" an item.
Msg unknownWhat(const QString &bracket)
{
    static const std::pair<QString, Msg> kinds[] = {
        {u"<ore:"_s, Msg::UnknownOre}, {u"<block:"_s, Msg::UnknownBlock},   {u"<liquid:"_s, Msg::UnknownFluid},
        {u"<gas:"_s, Msg::UnknownGas}, {u"<entity:"_s, Msg::UnknownEntity},
    };
    for (const auto &[prefix, what] : kinds) {
        if (bracket.startsWith(prefix, Qt::CaseInsensitive))
            return what;
    }
    return Msg::UnknownItem;
}

} // namespace

QList<PackFile> packFiles(const PackLayout &layout)
{
    QList<PackFile> files;
    const QDir pack(layout.folder);
    if (!layout.scriptsUnreadable.isEmpty()) {
        files.append({scriptsFolder(layout.folder), u"scripts"_s, false,
                      Message(Msg::CannotRead, {layout.scriptsUnreadable})});
    }
    for (const QString &script : layout.scripts)
        files.append({pack.filePath(script), script, false, {}});
    for (const Unread &unread : layout.unread)
        files.append({pack.filePath(unread.shown), unread.shown, false, unread.problem});
    if (layout.hasFusionFile)
        files.append({fusionFile(layout.folder), pack.relativeFilePath(fusionFile(layout.folder)), true, {}});
    return files;
}

QList<PackProblem> checkPackFile(const PackFile &file, const ids::IdChecker *ids)
{
    if (!file.unread.isEmpty())
        return {{file.shown, 0, 0, file.unread, {}, {}, false}};
    const OutsideFile read = readOutsideFile(file.path);
    if (!read.ok()) {
        return {{file.shown, 0, 0, Message(Msg::CannotRead, {read.error}), {}, {}, false}};
    }
    QList<PackProblem> problems;
    const QList<check::Problem> syntax =
        file.fusionDocument ? check::checkFusionDocument(read.bytes) : check::checkScript(read.bytes);
    for (const check::Problem &problem : syntax)
        problems.append({file.shown, problem.line, problem.column, check::describe(problem), {}, {}, false});
    // The fusion document names its items without brackets; only scripts are held against the table.
    if (ids && !file.fusionDocument) {
        constexpr qsizetype suggested = 20;
        for (const ids::UnknownId &unknown : ids->find(QString::fromUtf8(read.bytes), suggested))
            problems.append(unknownIdProblem(file.shown, unknown, {}));
        std::stable_sort(problems.begin(), problems.end(), [](const PackProblem &a, const PackProblem &b) {
            return std::pair(a.line, a.column) < std::pair(b.line, b.column);
        });
    }
    fillLineTexts(read.bytes, problems);
    return problems;
}

PackProblem unknownIdProblem(const QString &file, const ids::UnknownId &unknown, const QString &lineText)
{
    const Message problem(unknownWhat(unknown.bracket), {unknown.bracket});
    return {file, unknown.line, unknown.column, problem, lineText, unknown.suggestion, false};
}

void checkPackFiles(const QList<PackFile> &files, const ids::IdChecker *ids,
                    const std::function<void(qsizetype, QList<PackProblem>)> &done, Progress *progress)
{
    std::atomic<qsizetype> next = 0;
    std::mutex reporting;
    Budget budget;
    const auto work = [&] {
        for (qsizetype i = next++; i < files.size() && !isCancelled(progress); i = next++) {
            const qint64 cost = checkCost(QFileInfo(files[i].path).size());
            budget.take(cost);
            QList<PackProblem> problems = checkPackFile(files[i], ids);
            budget.give(cost);
            const std::lock_guard lock(reporting);
            done(i, std::move(problems));
        }
    };
    // One thread for each file at most, and one at least, also for no file.
    const qsizetype threads =
        std::max<qsizetype>(1, std::min<qsizetype>(qsizetype(std::thread::hardware_concurrency()), files.size()));
    std::vector<std::thread> workers;
    for (qsizetype i = 1; i < threads; ++i)
        workers.emplace_back(work);
    work();
    for (std::thread &worker : workers)
        worker.join();
}

QList<GameError> readPackGameErrors(const PackLayout &layout, Progress *progress)
{
    if (!layout.hasLog)
        return {};
    const OutsideFile log = readOutsideFile(logFile(layout.folder), largestOutsideFile, progress);
    return log.ok() ? readGameErrors(log.bytes) : QList<GameError>();
}

QList<PackProblem> gameProblems(const PackLayout &layout, const QList<GameError> &errors)
{
    // The lines named, script by script: each script is read once.
    QHash<QString, QList<int>> wanted;
    for (const GameError &error : errors) {
        if (error.line > 0)
            wanted[error.file].append(error.line);
    }
    QHash<QString, QHash<int, QString>> texts;
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it)
        texts.insert(it.key(), lineTexts(readOutsideFile(QDir(layout.folder).filePath(it.key())).bytes, it.value()));
    QList<PackProblem> problems;
    for (const GameError &error : errors) {
        const QString text = error.line > 0 ? texts.value(error.file).value(error.line) : QString();
        problems.append({error.file, error.line, 0, Message::verbatim(error.message), text, {}, true});
    }
    return problems;
}

} // namespace qm::pack
