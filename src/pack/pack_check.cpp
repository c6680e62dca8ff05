// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack/pack_check.h"

#include "check/check.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace qm::pack {

namespace {

// A script of a pack is small; a file far larger than any is not read.
constexpr qint64 largestScript = qint64(256) * 1024 * 1024;

// The text of a 1-based line, without its line break.
class Lines
{
public:
    explicit Lines(const QByteArray &bytes)
        : m_bytes(bytes)
    {
        m_starts.push_back(0);
        for (qsizetype i = bytes.indexOf('\n'); i >= 0; i = bytes.indexOf('\n', i + 1))
            m_starts.push_back(i + 1);
    }

    QString line(int number) const
    {
        if (number < 1 || size_t(number) > m_starts.size())
            return {};
        const qsizetype begin = m_starts[size_t(number - 1)];
        qsizetype end = size_t(number) < m_starts.size() ? m_starts[size_t(number)] - 1 : m_bytes.size();
        if (end > begin && m_bytes[end - 1] == '\r')
            --end;
        // A line of a generated script can be very long: what the list shows is enough.
        constexpr qsizetype shown = 300;
        return QString::fromUtf8(m_bytes.constData() + begin, std::min(end - begin, shown));
    }

private:
    const QByteArray &m_bytes;
    std::vector<qsizetype> m_starts;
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
    for (const QString &script : layout.scripts)
        files.append({pack.filePath(script), script, false});
    if (layout.hasFusionFile)
        files.append({fusionFile(layout.folder), pack.relativeFilePath(fusionFile(layout.folder)), true});
    return files;
}

QList<PackProblem> checkPackFile(const PackFile &file, const ids::IdChecker *ids)
{
    const OutsideFile read = readOutsideFile(file.path, largestScript);
    if (!read.ok()) {
        return {{file.shown, 0, 0, Message(Msg::CannotRead, {read.error}), {}, {}, false}};
    }
    const Lines lines(read.bytes);
    QList<PackProblem> problems;
    const QList<check::Problem> syntax =
        file.fusionDocument ? check::checkFusionDocument(read.bytes) : check::checkScript(read.bytes);
    for (const check::Problem &problem : syntax) {
        problems.append(
            {file.shown, problem.line, problem.column, check::describe(problem), lines.line(problem.line), {}, false});
    }
    // The fusion document names its items without brackets; only scripts are held against the table.
    if (ids && !file.fusionDocument) {
        constexpr qsizetype suggested = 20;
        for (const ids::UnknownId &unknown : ids->find(QString::fromUtf8(read.bytes), suggested)) {
            problems.append(unknownIdProblem(file.shown, unknown, lines.line(unknown.line)));
        }
        std::stable_sort(problems.begin(), problems.end(), [](const PackProblem &a, const PackProblem &b) {
            return std::pair(a.line, a.column) < std::pair(b.line, b.column);
        });
    }
    return problems;
}

PackProblem unknownIdProblem(const QString &file, const ids::UnknownId &unknown, const QString &lineText)
{
    const Message problem(unknownWhat(unknown.bracket), {unknown.bracket});
    return {file, unknown.line, unknown.column, problem, lineText, unknown.suggestion, false};
}

void checkPackFiles(const QList<PackFile> &files, const ids::IdChecker *ids,
                    const std::function<void(qsizetype, QList<PackProblem>)> &done)
{
    std::atomic<qsizetype> next = 0;
    std::mutex reporting;
    const auto work = [&] {
        for (qsizetype i = next++; i < files.size(); i = next++) {
            QList<PackProblem> problems = checkPackFile(files[i], ids);
            const std::lock_guard lock(reporting);
            done(i, std::move(problems));
        }
    };
    const qsizetype threads = std::clamp<qsizetype>(qsizetype(std::thread::hardware_concurrency()), 1, files.size());
    std::vector<std::thread> workers;
    for (qsizetype i = 1; i < threads; ++i)
        workers.emplace_back(work);
    work();
    for (std::thread &worker : workers)
        worker.join();
}

QList<GameError> readPackGameErrors(const PackLayout &layout)
{
    if (!layout.hasLog)
        return {};
    const OutsideFile log = readOutsideFile(logFile(layout.folder));
    return log.ok() ? readGameErrors(log.bytes) : QList<GameError>();
}

QList<PackProblem> gameProblems(const PackLayout &layout, const QList<GameError> &errors)
{
    QHash<QString, QByteArray> scripts;
    QList<PackProblem> problems;
    for (const GameError &error : errors) {
        QString text;
        if (error.line > 0) {
            auto it = scripts.find(error.file);
            if (it == scripts.end())
                it = scripts.insert(error.file,
                                    readOutsideFile(QDir(layout.folder).filePath(error.file), largestScript).bytes);
            text = Lines(*it).line(error.line);
        }
        problems.append({error.file, error.line, 0, Message::verbatim(error.message), text, {}, true});
    }
    return problems;
}

} // namespace qm::pack
