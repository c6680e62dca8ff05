// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack/pack_check.h"

#include "check/check.h"
#include "ids/byte_lines.h"
#include "ids/id_check.h"
#include "platform/parallel.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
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
    bool reread = false; // its bytes were let go after its facts were found: read again to check it
};

// What the files read before their check may hold between them.
constexpr qint64 keptBudget = qint64(1024) * 1024 * 1024;

QList<PackProblem> checkFile(const PackFile &file, const ReadFile &read, const ids::IdChecker *ids,
                             check::Dialect dialect, bool withCauses)
{
    if (!file.unread.isEmpty() || !read.read.ok()) {
        PackProblem unreadable;
        unreadable.file = file.shown;
        unreadable.problem = file.unread.isEmpty() ? read.read.error : file.unread;
        unreadable.unreadable = true;
        return {unreadable};
    }
    const QByteArray &bytes = read.read.bytes;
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
            found.nearest = unknown.suggestion;
            problems.append(std::move(found));
        }
        std::stable_sort(problems.begin(), problems.end(), [](const PackProblem &a, const PackProblem &b) {
            return std::pair(a.line, a.column) < std::pair(b.line, b.column);
        });
    }
    fillLineTexts(bytes, problems);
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
    if (!layout.scriptsUnreadable.isEmpty())
        files.append({scriptsFolder(layout.folder), u"scripts"_s, false, layout.scriptsUnreadable});
    for (const QString &script : layout.scripts)
        files.append({pack.filePath(script), script, false, {}});
    for (const Unread &unread : layout.unread)
        files.append({pack.filePath(unread.shown), unread.shown, false, unread.problem});
    if (layout.hasFusionFile)
        files.append({fusionFile(layout.folder), pack.relativeFilePath(fusionFile(layout.folder)), true, {}});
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
                const std::function<void(qsizetype, QList<PackProblem>)> &done, Progress *progress)
{
    std::mutex reporting;
    const auto report = [&](qsizetype i, QList<PackProblem> problems) {
        const std::lock_guard lock(reporting);
        done(i, std::move(problems));
    };
    const auto readFile = [&files](qsizetype i) {
        ReadFile one;
        if (files[i].unread.isEmpty())
            one.read = readOutsideFile(files[i].path);
        if (one.read.ok() && !files[i].fusionDocument)
            one.facts = scriptFacts(one.read.bytes);
        return one;
    };
    // The files checked at once share the memory budget: each waits until what it may hold fits.
    Budget budget;
    const auto budgeted = [&files, &budget](qsizetype i, const auto &step) {
        const qint64 cost = checkCost(QFileInfo(files[i].path).size());
        budget.take(cost);
        step();
        budget.give(cost);
    };
    // Without a table there are no IDs to check: each file is read and checked in one go.
    if (table.isEmpty()) {
        inParallel(
            files.size(),
            [&](qsizetype i) {
                budgeted(i, [&] { report(i, checkFile(files[i], readFile(i), nullptr, dialect, withCauses)); });
            },
            progress);
        return;
    }
    // First every file is read and looked into, then checked: a script may name what another creates. What is
    // read is kept for the check up to a budget of its own; a file beyond it is read again when it is checked.
    std::vector<ReadFile> read(size_t(files.size()));
    std::atomic<qint64> kept = 0;
    inParallel(
        files.size(),
        [&](qsizetype i) {
            budgeted(i, [&] {
                ReadFile one = readFile(i);
                const qint64 size = one.read.bytes.size();
                if (kept.fetch_add(size) + size > keptBudget) {
                    kept -= size;
                    one.read.bytes = {};
                    one.reread = true;
                }
                read[size_t(i)] = std::move(one);
            });
        },
        progress);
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
    inParallel(
        files.size(),
        [&](qsizetype i) {
            budgeted(i, [&] {
                ReadFile &one = read[size_t(i)];
                if (one.reread)
                    one.read = readOutsideFile(files[i].path);
                QList<PackProblem> problems = checkFile(files[i], one, &ids, dialect, withCauses);
                one = {};
                report(i, std::move(problems));
            });
        },
        progress);
}

GameLog readPackGameLog(const PackLayout &layout, Progress *progress)
{
    if (!layout.hasLog)
        return {};
    const OutsideFile log = readOutsideFile(logFile(layout.folder), largestOutsideFile, progress);
    return log.ok() ? readGameLog(log.bytes) : GameLog();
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
