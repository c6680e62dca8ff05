// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack/pack_check.h"

#include "check/check.h"
#include "ids/byte_lines.h"
#include "ids/id_check.h"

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
    {}

    // The lines are found the first time one is asked for: a clean file needs none.
    QString line(int number)
    {
        if (m_starts.empty()) {
            m_starts.push_back(0);
            for (qsizetype i = m_bytes.indexOf('\n'); i >= 0; i = m_bytes.indexOf('\n', i + 1))
                m_starts.push_back(i + 1);
        }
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

// What an unknown bracketed ID is: of a kind the table lacks, or of a mod the pack lacks.
Message unknownProblem(const ids::UnknownId &unknown)
{
    if (unknown.unknownMod)
        return Message(Msg::UnknownMod, {unknown.bracket});
    static constexpr Msg kinds[] = {Msg::UnknownItem, Msg::UnknownBlock,  Msg::UnknownFluid,
                                    Msg::UnknownGas,  Msg::UnknownEntity, Msg::UnknownOre};
    static_assert(std::size(kinds) == ids::idKindCount);
    return Message(kinds[int(unknown.kind)], {unknown.bracket});
}

// Runs work(i) for every i below count on all the machine's cores.
void inParallel(qsizetype count, const std::function<void(qsizetype)> &work)
{
    std::atomic<qsizetype> next = 0;
    const auto worker = [&] {
        for (qsizetype i = next++; i < count; i = next++)
            work(i);
    };
    const qsizetype threads = std::clamp<qsizetype>(qsizetype(std::thread::hardware_concurrency()), 1, count);
    std::vector<std::thread> workers;
    for (qsizetype i = 1; i < threads; ++i)
        workers.emplace_back(worker);
    worker();
    for (std::thread &thread : workers)
        thread.join();
}

// A line as the preprocessor reads it: trimmed, "#name arguments".
QList<QByteArrayView> preprocessorArguments(QByteArrayView line, QByteArrayView name)
{
    line = line.trimmed();
    if (!line.startsWith('#') || !line.sliced(1).startsWith(name))
        return {};
    const QByteArrayView rest = line.sliced(1 + name.size());
    if (!rest.isEmpty() && rest.front() != ' ' && rest.front() != '\t')
        return {};
    QList<QByteArrayView> arguments;
    for (qsizetype i = 0; i < rest.size();) {
        while (i < rest.size() && (rest[i] == ' ' || rest[i] == '\t'))
            ++i;
        const qsizetype start = i;
        while (i < rest.size() && rest[i] != ' ' && rest[i] != '\t')
            ++i;
        if (i > start)
            arguments.append(rest.sliced(start, i - start));
    }
    return arguments;
}

// What one script tells before it is checked: the mods its "#modloaded" lines ask for (the game skips the
// script without them), and the content its ContentTweaker calls create.
struct ScriptFacts
{
    QList<QByteArray> modsNeeded;
    QList<std::pair<ids::IdKind, QString>> created;
};

// VanillaFactory.createItem("name") and its kin make <contenttweaker:name>; a block is an item too; a fluid is
// <liquid:name>.
void findCreated(QByteArrayView line, ScriptFacts &facts)
{
    static constexpr std::pair<const char *, int> calls[] = {
        {"createItem", 0},  {"createItemFood", 0},    {"createExpandItem", 0}, {"createEnergyItem", 0},
        {"createBlock", 1}, {"createExpandBlock", 1}, {"createFluid", 2},
    };
    static constexpr QByteArrayView factory = "VanillaFactory.";
    for (qsizetype at = line.indexOf(factory); at >= 0; at = line.indexOf(factory, at + 1)) {
        const QByteArrayView call = line.sliced(at + factory.size());
        for (const auto &[name, what] : calls) {
            const QByteArrayView method(name);
            if (!call.startsWith(method))
                continue;
            QByteArrayView rest = call.sliced(method.size()).trimmed();
            if (!rest.startsWith('('))
                continue;
            rest = rest.sliced(1).trimmed();
            if (rest.isEmpty() || (rest.front() != '"' && rest.front() != '\''))
                continue;
            const qsizetype close = rest.indexOf(rest.front(), 1);
            if (close <= 1)
                continue;
            const QString created = QString::fromUtf8(rest.sliced(1, close - 1));
            if (what == 2) {
                facts.created.append({ids::IdKind::Fluid, created});
            } else {
                facts.created.append({ids::IdKind::Item, u"contenttweaker:"_s + created});
                if (what == 1)
                    facts.created.append({ids::IdKind::Block, u"contenttweaker:"_s + created});
            }
        }
    }
}

ScriptFacts scriptFacts(QByteArrayView bytes)
{
    ScriptFacts facts;
    ids::forEachLine(bytes, [&facts](QByteArrayView line) {
        if (line.contains('#')) {
            for (const QByteArrayView mod : preprocessorArguments(line, "modloaded"))
                facts.modsNeeded.append(mod.toByteArray());
        }
        if (line.contains("VanillaFactory.") && !line.trimmed().startsWith("//"))
            findCreated(line, facts);
    });
    return facts;
}

struct ReadFile
{
    OutsideFile read;
    ScriptFacts facts;
};

QList<PackProblem> checkFile(const PackFile &file, const ReadFile &read, const ids::IdChecker *ids,
                             check::Dialect dialect, bool withCauses)
{
    if (!read.read.ok()) {
        PackProblem unreadable;
        unreadable.file = file.shown;
        unreadable.problem = read.read.error;
        unreadable.unreadable = true;
        return {unreadable};
    }
    const QByteArray &bytes = read.read.bytes;
    Lines lines(bytes);
    QList<PackProblem> problems;
    const QList<check::Problem> syntax =
        file.fusionDocument ? check::checkFusionDocument(bytes) : check::checkScript(bytes, dialect);
    for (const check::Problem &problem : syntax) {
        PackProblem found;
        found.file = file.shown;
        found.line = problem.line;
        found.column = problem.column;
        found.problem = check::describe(problem, withCauses);
        found.warning = check::isWarning(problem);
        found.lineText = lines.line(problem.line);
        problems.append(std::move(found));
    }
    // The fusion document names its items without brackets; only scripts are held against the table, and
    // only those the game runs.
    const auto loaded = [ids](const QByteArray &mod) {
        // These are there whatever the table lists.
        for (const char *always : {"minecraft", "forge", "FML", "mcp", "crafttweaker"}) {
            if (mod == always)
                return true;
        }
        return ids->hasMod(QString::fromUtf8(mod));
    };
    if (ids && !file.fusionDocument
        && std::all_of(read.facts.modsNeeded.cbegin(), read.facts.modsNeeded.cend(), loaded)) {
        constexpr qsizetype suggested = 1000;
        for (const ids::UnknownId &unknown : ids->find(QString::fromUtf8(bytes), suggested)) {
            PackProblem found;
            found.file = file.shown;
            found.line = unknown.line;
            found.column = unknown.column;
            found.problem = unknownProblem(unknown);
            found.lineText = lines.line(unknown.line);
            found.nearest = unknown.suggestion;
            problems.append(std::move(found));
        }
        std::stable_sort(problems.begin(), problems.end(), [](const PackProblem &a, const PackProblem &b) {
            return std::pair(a.line, a.column) < std::pair(b.line, b.column);
        });
    }
    return problems;
}

bool startsWithWord(const QString &name, QStringView word, QStringView extension)
{
    return name.startsWith(word, Qt::CaseInsensitive) && name.endsWith(extension, Qt::CaseInsensitive);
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

ScriptRules packRules(const PackLayout &layout)
{
    const QDir pack(layout.folder);
    for (const auto &[folder, extension] : {std::pair(QStringView(u"mods"), QStringView(u".jar")),
                                            std::pair(QStringView(u"config"), QStringView(u".cfg"))}) {
        const QDir dir(pack.filePath(folder.toString()));
        for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
            if (startsWithWord(name, u"zenutils", extension))
                return {check::Dialect::ZenUtils, folder + u'/' + name};
        }
    }
    return {};
}

Message rulesText(const ScriptRules &rules)
{
    if (rules.dialect == check::Dialect::CraftTweaker)
        return Msg::RulesCraftTweaker;
    return Message(Msg::RulesZenUtils, {QDir::toNativeSeparators(rules.reason)});
}

void checkFiles(const QList<PackFile> &files, const ids::IdTable &table, check::Dialect dialect, bool withCauses,
                const std::function<void(qsizetype, QList<PackProblem>)> &done)
{
    std::mutex reporting;
    const auto report = [&](qsizetype i, QList<PackProblem> problems) {
        const std::lock_guard lock(reporting);
        done(i, std::move(problems));
    };
    const auto readFile = [&files](qsizetype i) {
        ReadFile one;
        one.read = readOutsideFile(files[i].path, largestScript);
        if (one.read.ok() && !files[i].fusionDocument)
            one.facts = scriptFacts(one.read.bytes);
        return one;
    };
    // Without a table there are no IDs to check: each file is read and checked in one go.
    if (table.isEmpty()) {
        inParallel(files.size(),
                   [&](qsizetype i) { report(i, checkFile(files[i], readFile(i), nullptr, dialect, withCauses)); });
        return;
    }
    // First every file is read and looked into, then checked: a script may name what another creates.
    std::vector<ReadFile> read(size_t(files.size()));
    inParallel(files.size(), [&](qsizetype i) { read[size_t(i)] = readFile(i); });
    ids::IdTableBuilder builder;
    bool creates = false;
    for (const ReadFile &one : read) {
        for (const auto &[kind, id] : one.facts.created) {
            if (!creates) {
                builder.add(table);
                creates = true;
            }
            builder.add(kind, id);
        }
    }
    const std::optional<ids::IdTable> withCreated = creates ? std::optional(builder.take()) : std::nullopt;
    const ids::IdChecker ids(withCreated ? *withCreated : table);
    inParallel(files.size(), [&](qsizetype i) {
        QList<PackProblem> problems = checkFile(files[i], read[size_t(i)], &ids, dialect, withCauses);
        read[size_t(i)] = {};
        report(i, std::move(problems));
    });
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
            Lines lines(*it);
            text = lines.line(error.line);
        }
        PackProblem problem;
        problem.file = error.file;
        problem.line = error.line;
        problem.problem = Message::verbatim(error.message);
        problem.lineText = text;
        problem.fromGame = true;
        problems.append(std::move(problem));
    }
    return problems;
}

} // namespace qm::pack
