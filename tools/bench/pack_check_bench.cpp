// SPDX-License-Identifier: GPL-3.0-or-later
// The pack check as the command line runs it, on a synthetic pack the size of a large real one: 2,000 scripts
// (24 MB) naming 60,000 known IDs and 3,000 unknown ones (slips of a letter or two in known IDs, and IDs a known
// mod does not have), the table in the pack's crafttweaker.log.
//   quillmere --check-pack PACK
//   quillmere --check --ids PACK PACK          (the same files, the same table: the same work)
//   quillmere --check PACK/scripts             (syntax alone), on every core and, with taskset, on two
// Best and median of seven runs of the real program, from its start to its end; the two pack checks take turns.
// usage: quillmere-pack-check-bench [QUILLMERE]   (the program of this build by default)
//        quillmere-pack-check-bench --write FOLDER  (writes the pack there and stops: for a profiler)
#include "bench_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

constexpr int scriptCount = 2000;
constexpr int tableSize = 60000;
constexpr int unknownCount = 3000;
constexpr qsizetype packSize = qsizetype(24) * 1024 * 1024;

QByteArray itemId(int i)
{
    return "mod" + QByteArray::number(i % 97) + ":item_" + QByteArray::number(i);
}

// An unknown ID near a known one: a letter dropped, two swapped, one changed; or an item its mod lacks.
QByteArray unknownId(int i)
{
    QByteArray id = itemId((i * 7919) % tableSize);
    const qsizetype at = id.indexOf(':') + 2 + i % 4;
    switch (i % 4) {
    case 0:
        id.remove(at, 1);
        break;
    case 1:
        std::swap(id[at], id[at + 1]);
        break;
    case 2:
        id[at] = 'x';
        break;
    default:
        id = id.first(id.indexOf(':') + 1) + "removed_thing_" + QByteArray::number(i);
    }
    return id;
}

void writePack(const QString &pack)
{
    QDir().mkpath(pack + u"/scripts/sub"_s);
    QByteArray log = "[PREINITIALIZATION][CLIENT][INFO] CraftTweaker: Building registry\n"
                     "List of all registered Items:\n\"REGISTRY_NAME\",\"DISPLAY_NAME\"\n";
    for (int i = 0; i < tableSize; ++i)
        log += "\"<" + itemId(i) + ">\",\"Item " + QByteArray::number(i) + "\"\n";
    QFile logFile(pack + u"/crafttweaker.log"_s);
    if (!logFile.open(QIODevice::WriteOnly) || logFile.write(log) != log.size())
        qFatal("cannot write the log");
    const qsizetype scriptSize = packSize / scriptCount;
    int next = 0;
    int unknown = 0;
    for (int file = 0; file < scriptCount; ++file) {
        QByteArray bytes = "import crafttweaker.item.IItemStack;\r\n";
        // One and a half unknown IDs a file, among the known.
        const int unknownHere = (unknownCount * (file + 1)) / scriptCount - (unknownCount * file) / scriptCount;
        for (int u = 0; u < unknownHere; ++u)
            bytes += "recipes.remove(<" + unknownId(unknown++) + ">);\r\n";
        while (bytes.size() < scriptSize) {
            const QByteArray a = itemId(next++ % tableSize);
            const QByteArray b = itemId(next++ % tableSize);
            bytes += "recipes.addShaped('r" + QByteArray::number(next) + "', <" + a + "> * 4, [[null, <" + b
                     + ">, null], [<ore:ingotIron>, <" + a + ">, <liquid:water>]]);\r\n";
            bytes += "furnace.addRecipe(<" + a + ">, <" + b + ">, 0.7); // <" + b + ">\r\n";
        }
        QFile out(u"%1/scripts/%2/s%3.zs"_s.arg(pack, file % 2 ? u"sub"_s : u"."_s).arg(file));
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            qFatal("cannot write the pack");
    }
}

struct Timing
{
    double best = 0;
    double median = 0;
    double processor = 0; // median processor time of all the program's threads, which other work on the machine
                          // does not stretch
    int status = -1;
    qsizetype lines = 0;
};

// The processor time of the programs this one has waited for, in milliseconds.
double childrenProcessorTime()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto ms = [](const timeval &time) { return double(time.tv_sec) * 1000 + double(time.tv_usec) / 1000; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// One run of the program, in milliseconds; its exit status and output lines into timing, its processor time
// into processor.
double once(const QString &program, const QStringList &arguments, Timing &timing, double *processor)
{
    const double before = childrenProcessorTime();
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(600000))
        qFatal("%s did not finish", qPrintable(program));
    const double elapsed = double(timer.nsecsElapsed()) / 1e6;
    *processor = childrenProcessorTime() - before;
    timing.status = process.exitCode();
    timing.lines = process.readAllStandardOutput().count('\n');
    return elapsed;
}

void summarise(Timing &timing, const QList<double> &times, const QList<double> &processor)
{
    timing.best = *std::min_element(times.begin(), times.end());
    timing.median = qm::bench::median(times);
    timing.processor = qm::bench::median(processor);
}

// Runs of each command, taking turns, so that what else the machine does weighs on each alike.
QList<Timing> run(const QString &program, const QList<QStringList> &commands, int rounds = 7)
{
    QList<Timing> timings(commands.size());
    QList<QList<double>> times(commands.size()), processor(commands.size());
    for (int round = 0; round < rounds; ++round) {
        for (qsizetype i = 0; i < commands.size(); ++i) {
            double used = 0;
            times[i].append(once(program, commands[i], timings[i], &used));
            processor[i].append(used);
        }
    }
    for (qsizetype i = 0; i < commands.size(); ++i)
        summarise(timings[i], times[i], processor[i]);
    return timings;
}

void print(const char *what, const Timing &timing)
{
    std::printf("%-44s best %5.0f ms, median %5.0f ms, processor %5.0f ms (exit %d, %lld lines)\n", what, timing.best,
                timing.median, timing.processor, timing.status, static_cast<long long>(timing.lines));
}

// The machine's load over the last minute: the wall times mean little when it is far above zero.
double load()
{
    double averages[1] = {0};
    return getloadavg(averages, 1) == 1 ? averages[0] : -1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && QByteArrayView(argv[1]) == "--write") {
        writePack(QString::fromLocal8Bit(argv[2]));
        return 0;
    }
    const QString program = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(QUILLMERE_BINARY);
    if (!QFile::exists(program))
        qFatal("no program at %s", qPrintable(program));
    QTemporaryDir work;
    const QString pack = work.filePath(u"pack"_s);
    writePack(pack);
    std::printf("pack: %d scripts, %.1f MB, %d known IDs, %d unknown; %d threads the program may use, load %.1f\n",
                scriptCount, double(packSize) / (1024 * 1024), tableSize, unknownCount, QThread::idealThreadCount(),
                load());
    const QList<Timing> both =
        run(program, {{u"--check-pack"_s, pack}, {u"--check"_s, u"--ids"_s, pack, pack + u"/scripts"_s}});
    print("--check-pack PACK", both[0]);
    print("--check --ids PACK PACK/scripts", both[1]);
    std::printf("%-44s %.2f\n", "ratio of the medians (slower / faster)",
                std::max(both[0].median, both[1].median) / std::min(both[0].median, both[1].median));
    print("--check PACK/scripts, every core", run(program, {{u"--check"_s, pack + u"/scripts"_s}}).front());
    const QString taskset = QStandardPaths::findExecutable(u"taskset"_s);
    if (!taskset.isEmpty())
        print("--check PACK/scripts, two cores (taskset)",
              run(taskset, {{u"-c"_s, u"0,1"_s, program, u"--check"_s, pack + u"/scripts"_s}}).front());
    return 0;
}
