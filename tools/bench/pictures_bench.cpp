// SPDX-License-Identifier: GPL-3.0-or-later
// Item pictures: how long a pack of 300 jars takes to index, the longest gap of the desktop's event loop while it
// is indexed aside, how fast the completion list opens with pictures and without, and the share of the pack's
// items with a picture of their own. Run it on two cores: taskset -c 0,1 quillmere-pictures-bench
#include "../../tests/pictures/jar_fixtures.h"
#include "bench_support.h"
#include "core/pack_choice.h"
#include "ids/id_store.h"
#include "ui/form_window.h"
#include "ui/id_completer.h"
#include "ui/item_pictures.h"
#include "vanilla/vanilla_windows.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace qm;

namespace {

constexpr int jarCount = 300;
constexpr int itemsPerJar = 60;

// A mod as real ones are laid out: items on item/generated, metas in a Forge blockstate named by variant, block
// items on cube_all, a meta without a model of its own, one texture missing; some padding like a mod's classes.
test::JarEntries modJar(int mod, ids::IdTableBuilder &ids)
{
    const QString domain = u"mod%1"_s.arg(mod);
    test::JarEntries entries;
    for (int i = 0; i < 200; ++i)
        entries.append({u"com/example/mod%1/Class%2.class"_s.arg(mod).arg(i), QByteArray(2000, char('a' + i % 26))});
    QString variants;
    for (int i = 0; i < itemsPerJar; ++i) {
        const QString item = u"item%1"_s.arg(i);
        const QByteArray texture = test::png(test::texturePixels(mod * 7 + i, {16, 16}, true));
        switch (i % 6) {
        case 0:
        case 1:
        case 2:
            entries.append(
                {u"assets/%1/models/item/%2.json"_s.arg(domain, item),
                 u"{\"parent\": \"item/generated\", \"textures\": {\"layer0\": \"%1:items/%2\"}}"_s.arg(domain, item)
                     .toUtf8()});
            entries.append({u"assets/%1/textures/items/%2.png"_s.arg(domain, item), texture});
            ids.add(ids::IdKind::Item, domain + u':' + item, u"Thing %1"_s.arg(i));
            break;
        case 3:
            entries.append({u"assets/%1/models/item/%2.json"_s.arg(domain, item),
                            u"{\"parent\": \"%1:block/%2\"}"_s.arg(domain, item).toUtf8()});
            entries.append(
                {u"assets/%1/models/block/%2.json"_s.arg(domain, item),
                 u"{\"parent\": \"block/cube_all\", \"textures\": {\"all\": \"%1:blocks/%2\"}}"_s.arg(domain, item)
                     .toUtf8()});
            entries.append({u"assets/%1/textures/blocks/%2.png"_s.arg(domain, item), texture});
            ids.add(ids::IdKind::Item, domain + u':' + item, u"Block %1"_s.arg(i));
            break;
        case 4:
            variants += u"%1\"ingot%2\": [{\"textures\": {\"layer0\": \"%3:items/material/ingot_%2\"}}]"_s.arg(
                variants.isEmpty() ? u""_s : u", "_s, QString::number(i), domain);
            entries.append({u"assets/%1/textures/items/material/ingot_%2.png"_s.arg(domain).arg(i), texture});
            ids.add(ids::IdKind::Item, domain + u":material:"_s + QString::number(i), u"%1 Ingot"_s.arg(i));
            break;
        default:
            // A meta the mod draws in code: the base item's picture; and one whose texture is missing.
            ids.add(ids::IdKind::Item, domain + u":item0:"_s + QString::number(i), u"Other %1"_s.arg(i));
            entries.append(
                {u"assets/%1/models/item/broken%2.json"_s.arg(domain).arg(i),
                 u"{\"parent\": \"item/generated\", \"textures\": {\"layer0\": \"%1:items/none\"}}"_s.arg(domain)
                     .toUtf8()});
            ids.add(ids::IdKind::Item, domain + u":broken"_s + QString::number(i), u"Broken %1"_s.arg(i));
            break;
        }
    }
    entries.append({u"assets/%1/blockstates/material.json"_s.arg(domain),
                    (u"{\"forge_marker\": 1, \"defaults\": {\"model\": \"forge:item-layer\"}, \"variants\": {"_s
                     + variants + u"}}"_s)
                        .toUtf8()});
    return entries;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    const QString pack = folder.filePath(u"pack"_s);
    QDir().mkpath(pack + u"/mods"_s);
    QDir().mkpath(pack + u"/scripts"_s);
    ids::IdTableBuilder builder;
    for (int mod = 0; mod < jarCount; ++mod)
        test::writeJar(pack + u"/mods/mod%1.jar"_s.arg(mod, 3, 10, QChar(u'0')), modJar(mod, builder));
    ids::IdTable table = builder.take();
    std::printf("pack: %d jars, %lld item IDs, %d threads\n", jarCount,
                qlonglong(table.entries(ids::IdKind::Item).size()), QThread::idealThreadCount());

    // The index alone.
    QList<double> builds;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        const pictures::PictureIndex index = pictures::PictureIndex::build(pictures::packJars(pack, {}));
        builds.append(double(timer.nsecsElapsed()) / 1e6);
        if (run == 0)
            std::printf("index: %lld drawings, %lld textures, %lld bytes stored\n", qlonglong(index.drawingCount()),
                        qlonglong(index.textureCount()), qlonglong(index.toBytes().size()));
    }
    std::printf("index of %d jars: %.0f ms (median of 3)\n", jarCount, bench::median(builds));

    // Built by the desktop's service while the event loop runs: its longest gap.
    NullHost host;
    Session session(host, folder.path());
    ids::IdStore store(folder.filePath(u"data"_s));
    store.replace(table);
    PackChoice choice(folder.filePath(u"settings.ini"_s));
    // Held for the run, saved or not.
    (void)choice.choose(pack);
    session.gameIds = &store;
    session.pack = &choice;
    ui::ItemPictureService service(session, folder.filePath(u"data"_s));
    session.pictures = &service;
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    bool ready = false;
    QObject::connect(&service, &ui::ItemPictureService::ready, [&] { ready = true; });
    ticks.start(1);
    last = clock.nsecsElapsed();
    service.picture(u"mod000:item0"_s, u"Thing 0"_s, 16, 1);
    while (!ready)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    ticks.stop();
    std::printf("built aside: %.0f ms, longest event-loop gap %.1f ms\n", double(clock.nsecsElapsed()) / 1e6,
                double(longest) / 1e6);

    // The completion list opening, with the pictures and in a run that shows none.
    auto opening = [&](Session &run) {
        FormInstance instance(craftingWindow(), run);
        ui::FormWindow window(instance);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            std::fprintf(stderr, "the window was not shown\n");
        auto *box = qobject_cast<QLineEdit *>(window.control(u"a"));
        QList<double> times;
        for (int i = 0; i < 15; ++i) {
            const QString typed = i % 2 ? u"it"_s : u"mo"_s;
            times.append(bench::timed([&] {
                box->setFocus();
                box->clear();
                QTest::keyClicks(box, typed);
                box->findChild<ui::IdCompleter *>()->completer()->popup()->grab();
            }));
        }
        return bench::median(times);
    };
    const double withPictures = opening(session);
    Session plain(host, folder.path());
    plain.gameIds = &store;
    plain.pack = &choice;
    const double without = opening(plain);
    std::printf("completion list opens: %.2f ms with pictures, %.2f ms without (median of 15)\n", withPictures,
                without);

    const std::optional<PictureCoverage> coverage = service.coverage(pack, {}, store.table());
    if (coverage)
        std::printf("items with a picture: %lld / %lld (%.1f %%)\n", qlonglong(coverage->withPicture),
                    qlonglong(coverage->items), 100.0 * double(coverage->withPicture) / double(coverage->items));
    return 0;
}
