// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop while long work runs: the longest gap of its event loop (a timer that asks every 5 ms) and how long
// each work takes, on the real desktop host. The work: the first window with ID boxes of a pack whose
// crafttweaker.log is LOG_MB large (the stored table read, the pack's log followed and stored), the import of that
// log through the main window, the pack window's listing of a scripts folder that leads to FOLDER (66,000 files
// under /usr on a Debian desktop), and the import of a world's level.dat of 200,000 items and 50,000 blocks.
// The gap must stay under 100 ms: the windows go on painting and answering.
// usage: quillmere-wait-bench [LOG_MB] [FOLDER]   (500 and /usr by default; some 2 × LOG_MB of disk)
#include "../../tests/support/level_dat_writer.h"
#include "app/catalog.h"
#include "core/game_ids.h"
#include "core/main_window.h"
#include "core/pack_choice.h"
#include "ids/id_store.h"
#include "ui/controls.h"
#include "ui/form_window.h"
#include "ui/qt_host.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace qm;

namespace {

constexpr int items = 200000;
constexpr int blocks = 50000;

// A log as a large pack's start leaves it: the dump commands' lists among the mods' own lines.
QByteArray bigLog(qint64 megabytes)
{
    QByteArray log = "List of all registered Items:\n\"REGISTRY_NAME\",\"DISPLAY_NAME\"\n";
    for (int i = 0; i < items; ++i)
        log += "\"<mod" + QByteArray::number(i % 300) + ":item_" + QByteArray::number(i) + ">\",\"Item " +
               QByteArray::number(i) + "\"\n";
    log += "Blocks:\n";
    for (int i = 0; i < blocks; ++i)
        log += "<block:mod" + QByteArray::number(i % 300) + ":block_" + QByteArray::number(i) + ">, Block " +
               QByteArray::number(i) + "\n";
    const QByteArray filler = "[13:37:00] [Client thread/INFO] [somemod]: a line of a mod's own about its own work\n";
    log.reserve(megabytes * 1024 * 1024);
    while (log.size() < megabytes * 1024 * 1024)
        log += filler;
    return log;
}

bool put(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The longest gap between two turns of the event loop while it runs.
class GapMeter
{
public:
    GapMeter()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.elapsed();
            m_longest = std::max(m_longest, now - m_last);
            m_last = now;
        });
    }
    void start()
    {
        m_longest = 0;
        m_clock.start();
        m_last = 0;
        m_timer.start(5);
    }
    qint64 stop()
    {
        m_timer.stop();
        return m_longest;
    }
    qint64 elapsed() const { return m_clock.elapsed(); }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

// Answers every message box that opens, and closes the window named once done() says so.
void closeWhen(const QString &window, std::function<bool()> done)
{
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, qApp, [timer, window, done] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            box->accept();
            return;
        }
        if (modal && modal->objectName() == window && done()) {
            timer->stop();
            timer->deleteLater();
            modal->close();
        }
    });
    timer->start(20);
}

void report(const char *what, qint64 milliseconds, qint64 gap)
{
    std::printf("%-58s %7.1f s   longest gap %4lld ms%s\n", what, double(milliseconds) / 1000, qint64(gap),
                gap < 100 ? "" : "   (over 100 ms)");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setFont(ui::FormWindow::defaultFont());
    const qint64 megabytes = argc > 1 ? QByteArray(argv[1]).toLongLong() : 500;
    const QString scanned = argc > 2 ? QString::fromLocal8Bit(argv[2]) : u"/usr"_s;
    QTemporaryDir folder;
    const QString pack = folder.filePath(u"pack"_s);
    std::printf("writing a %lld MB crafttweaker.log and a level.dat ...\n", qint64(megabytes));
    std::fflush(stdout);
    if (!put(pack + u"/crafttweaker.log"_s, bigLog(megabytes)))
        return 1;
    QStringList itemIds, blockIds;
    for (int i = 0; i < items; ++i)
        itemIds.append(u"mod%1:item_%2"_s.arg(i % 300).arg(i));
    for (int i = 0; i < blocks; ++i)
        blockIds.append(u"mod%1:block_%2"_s.arg(i % 300).arg(i));
    const QString world = folder.filePath(u"world/level.dat"_s);
    if (!put(world, test::levelDat(itemIds, blockIds, {u"water"_s})) || !put(pack + u"/scripts/a.zs"_s, "print(1);\r\n"))
        return 1;

    ui::QtHost host;
    Session session(host, folder.path(), &windowCatalog());
    ids::IdStore store(folder.filePath(u"data"_s));
    session.gameIds = &store;
    PackChoice choice(folder.filePath(u"settings.ini"_s));
    if (const qm::Message refused = choice.choose(pack); !refused.isEmpty()) {
        std::fprintf(stderr, "cannot choose the pack: %s\n", qPrintable(refused.chinese()));
        return 1;
    }
    session.pack = &choice;
    followPackIdsOnFirstUse(session);
    FormInstance main(mainWindow(), session);
    ui::FormWindow *mainView = host.showMain(main);
    GapMeter meter;

    // The first window with ID boxes: the table is read and follows the pack's log.
    QTimer::singleShot(200, qApp, [&] {
        meter.start();
        closeWhen(u"CraftingWindow"_s, [&] { return store.isLoaded() && store.table().size() == items + blocks; });
        openModal(session, u"CraftingWindow");
        const qint64 gap = meter.stop();
        report(qPrintable(u"first ID box, the pack's %1 MB log followed"_s.arg(megabytes)), meter.elapsed(), gap);

        // The same log imported through the main window.
        meter.start();
        closeWhen(u"-"_s, [] { return false; });
        importGameIds(main, pack + u"/crafttweaker.log"_s);
        report(qPrintable(u"import of the %1 MB log"_s.arg(megabytes)), meter.elapsed(), meter.stop());

        // A world's level.dat.
        meter.start();
        importGameIds(main, world);
        report("import of a level.dat of 200,000 items and 50,000 blocks", meter.elapsed(), meter.stop());

        // The pack window, its scripts folder a link to a large folder.
        QDir(pack).removeRecursively();
        QDir().mkpath(pack);
        put(pack + u"/crafttweaker.log"_s, "[INITIALIZATION][CLIENT][INFO] Loading scripts\n");
        QFile::link(scanned, pack + u"/scripts"_s);
        meter.start();
        bool listed = false;
        closeWhen(u"PackWindow"_s, [&] {
            auto *window = qobject_cast<ui::FormWindow *>(QApplication::activeModalWidget());
            auto *label = window ? qobject_cast<ui::CaptionLabel *>(window->control(u"标签2")) : nullptr;
            listed = label && !label->caption().isEmpty();
            return listed;
        });
        openModal(session, u"PackWindow");
        report(qPrintable(u"pack window, scripts -> %1"_s.arg(scanned)), meter.elapsed(), meter.stop());
        mainView->close();
    });
    return QApplication::exec();
}
