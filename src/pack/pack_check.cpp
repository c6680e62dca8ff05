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
QString unknownWhat(const QString &bracket, Wording wording)
{
    static const std::pair<QString, std::pair<QString, QString>> kinds[] = {
        {u"<ore:"_s, {u"ore"_s, u"矿物词典名"_s}}, {u"<block:"_s, {u"block"_s, u"方块"_s}},
        {u"<liquid:"_s, {u"liquid"_s, u"流体"_s}}, {u"<gas:"_s, {u"gas"_s, u"气体"_s}},
        {u"<entity:"_s, {u"entity"_s, u"生物"_s}},
    };
    for (const auto &[prefix, names] : kinds) {
        if (bracket.startsWith(prefix, Qt::CaseInsensitive))
            return wording == Wording::English ? names.first : names.second;
    }
    return wording == Wording::English ? u"item"_s : u"物品"_s;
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

QList<PackProblem> checkPackFile(const PackFile &file, const ids::IdChecker *ids, Wording wording)
{
    const OutsideFile read = readOutsideFile(file.path, largestScript);
    if (!read.ok()) {
        const QString problem =
            wording == Wording::English ? u"cannot be read: %1"_s.arg(read.error) : u"无法读取：%1"_s.arg(read.error);
        return {{file.shown, 0, 0, problem, {}, {}, false}};
    }
    const Lines lines(read.bytes);
    QList<PackProblem> problems;
    const QList<check::Problem> syntax =
        file.fusionDocument ? check::checkFusionDocument(read.bytes) : check::checkScript(read.bytes);
    for (const check::Problem &problem : syntax) {
        problems.append({file.shown,
                         problem.line,
                         problem.column,
                         wording == Wording::English ? check::describe(problem) : check::describeChinese(problem),
                         lines.line(problem.line),
                         {},
                         false});
    }
    // The fusion document names its items without brackets; only scripts are held against the table.
    if (ids && !file.fusionDocument) {
        constexpr qsizetype suggested = 20;
        for (const ids::UnknownId &unknown : ids->find(QString::fromUtf8(read.bytes), suggested)) {
            const QString what = unknownWhat(unknown.bracket, wording);
            QString problem = wording == Wording::English ? u"unknown %1 %2"_s.arg(what, unknown.bracket)
                                                          : u"游戏ID表里没有这个%1：%2"_s.arg(what, unknown.bracket);
            if (!unknown.suggestion.isEmpty() && wording == Wording::English)
                problem += u"; nearest %1"_s.arg(unknown.suggestion);
            problems.append({file.shown, unknown.line, unknown.column, problem, lines.line(unknown.line),
                             unknown.suggestion, false});
        }
        std::stable_sort(problems.begin(), problems.end(), [](const PackProblem &a, const PackProblem &b) {
            return std::pair(a.line, a.column) < std::pair(b.line, b.column);
        });
    }
    return problems;
}

void checkPackFiles(const QList<PackFile> &files, const ids::IdChecker *ids, Wording wording,
                    const std::function<void(qsizetype, QList<PackProblem>)> &done)
{
    std::atomic<qsizetype> next = 0;
    std::mutex reporting;
    const auto work = [&] {
        for (qsizetype i = next++; i < files.size(); i = next++) {
            QList<PackProblem> problems = checkPackFile(files[i], ids, wording);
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

GameLog readPackGameLog(const PackLayout &layout)
{
    if (!layout.hasLog)
        return {};
    const OutsideFile log = readOutsideFile(logFile(layout.folder));
    return log.ok() ? readGameLog(log.bytes) : GameLog();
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
        problems.append({error.file, error.line, 0, error.message, text, {}, true});
    }
    return problems;
}

} // namespace qm::pack
