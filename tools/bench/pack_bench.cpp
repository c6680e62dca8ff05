// SPDX-License-Identifier: GPL-3.0-or-later
// The check of a whole pack: 2,000 scripts (15 MB) against a 60,000-ID table.
//   1. the check itself (layout, table, syntax and IDs of every file), best and median of five runs;
//   2. the check window under a real event loop: how long until it is full, and the longest the desktop
//      went without handling events while it filled (a frozen interface shows as a long stall).
// usage: quillmere-pack-bench   (QT_QPA_PLATFORM=offscreen is fine)
#include "bench_support.h"
#include "core/pack_choice.h"
#include "core/pack_window.h"
#include "ids/id_store.h"
#include "pack/pack_check.h"
#include "ui/form_window.h"
#include "ui/qt_host.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTreeWidget>

#include <cstdio>
#include <ctime>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

constexpr int scriptCount = 2000;
constexpr int tableSize = 60000;
constexpr qsizetype scriptSize = 15 * 1024 * 1024 / scriptCount;

QString itemId(int i)
{
    return u"mod%1:item_%2"_s.arg(i % 97).arg(i);
}

qm::ids::IdTable table()
{
    qm::ids::IdTableBuilder builder;
    for (int i = 0; i < tableSize; ++i)
        builder.add(qm::ids::IdKind::Item, itemId(i), u"Item %1"_s.arg(i));
    return builder.take();
}

// Scripts of the windows' own statements naming IDs of the table; every tenth file has a misspelt ID and
// a statement without its ";", so the list has rows to show.
void writePack(const QString &folder)
{
    QDir().mkpath(folder + u"/scripts/sub"_s);
    int next = 0;
    for (int file = 0; file < scriptCount; ++file) {
        QByteArray bytes = "import crafttweaker.item.IItemStack;\r\n";
        while (bytes.size() < scriptSize) {
            const QByteArray a = itemId(next++ % tableSize).toUtf8();
            const QByteArray b = itemId(next++ % tableSize).toUtf8();
            bytes += "recipes.addShaped('r" + QByteArray::number(next) + "',<" + a + ">*4,[[null,<" + b
                     + ">,null],[null,<" + a + ">,null]]);\r\n";
            bytes += "furnace.addRecipe(<" + a + ">,<" + b + ">,0.7);\r\n";
        }
        if (file % 10 == 0)
            bytes += "recipes.remove(<mod1:itme_1>);\r\nfurnace.remove(<mod2:item_2>)\r\nprint(1);\r\n";
        QFile out(u"%1/scripts/%2/s%3.zs"_s.arg(folder, file % 2 ? u"sub"_s : u"."_s).arg(file));
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            qFatal("cannot write the pack");
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir work;
    const QString pack = work.filePath(u"pack"_s);
    writePack(pack);
    qm::ids::IdStore store(work.filePath(u"data"_s));
    if (!store.replace(table()))
        qFatal("cannot store the table");

    // Each run: the folder walked, the table gathered, every file checked. The processor time of all threads
    // shows what an idle machine with enough cores would take apart from the walk and the table.
    QList<double> runs, walks, tables, processor;
    qsizetype problems = 0;
    qint64 bytes = 0;
    for (int run = 0; run < 5; ++run) {
        problems = 0;
        const std::clock_t cpu = std::clock();
        QElapsedTimer phase;
        runs.append(qm::bench::timed(
            [&] {
                phase.start();
                const qm::pack::PackLayout layout = qm::pack::readPackLayout(pack);
                const QList<qm::pack::PackFile> files = qm::pack::packFiles(layout);
                walks.append(double(phase.nsecsElapsed()) / 1e6);
                phase.start();
                const qm::ids::IdTable &ids = store.table();
                tables.append(double(phase.nsecsElapsed()) / 1e6);
                qm::pack::checkFiles(files, ids, qm::check::Dialect::CraftTweaker, true,
                                     [&](qsizetype, QList<qm::pack::PackProblem> found) { problems += found.size(); });
            },
            false));
        processor.append(double(std::clock() - cpu) * 1000.0 / CLOCKS_PER_SEC);
    }
    for (const QFileInfo &file : QDir(pack + u"/scripts"_s).entryInfoList(QDir::Files))
        bytes += file.size();
    for (const QFileInfo &file : QDir(pack + u"/scripts/sub"_s).entryInfoList(QDir::Files))
        bytes += file.size();
    std::printf("pack check: %d scripts, %.1f MB, %d IDs, %lld problems: best %.0f ms, median %.0f ms\n", scriptCount,
                double(bytes) / (1024 * 1024), tableSize, static_cast<long long>(problems),
                *std::min_element(runs.begin(), runs.end()), qm::bench::median(runs));
    std::printf("  of which: folder walk %.0f ms, table %.0f ms (medians); processor time of all threads %.0f ms, "
                "on %d threads the program may use\n",
                qm::bench::median(walks), qm::bench::median(tables), qm::bench::median(processor),
                QThread::idealThreadCount());

    // The window, filled on a real event loop.
    qm::ui::QtHost host;
    qm::PackChoice choice(work.filePath(u"settings.ini"_s));
    // Held for the run, saved or not.
    (void)choice.choose(pack);
    qm::Session session(host, work.path());
    session.gameIds = &store;
    session.pack = &choice;
    qm::FormInstance instance(qm::packCheckWindow(), session);
    qm::ui::FormWindow window(instance);
    window.show();
    QApplication::processEvents();
    auto *list = window.findChild<QTreeWidget *>();
    const qm::bench::Watched filled = qm::bench::watched([&] {
        instance.runShown();
        // The check runs aside and its rows come in as files are done: until every problem is in the list.
        QElapsedTimer limit;
        limit.start();
        while (list->topLevelItemCount() < problems && limit.elapsed() < 60000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    });
    std::printf("check window: %d rows in %.0f ms; longest time without handling events: %.0f ms\n",
                list->topLevelItemCount(), filled.elapsed, filled.longestStall);
    return 0;
}
