// SPDX-License-Identifier: GPL-3.0-or-later
// The pack's IDs at the sizes of a large pack: ranking 50,000 items on every keystroke (the 99th percentile
// must stay under a frame, 16 ms), reading a 20 MB crafttweaker.log (under half a second) and loading a
// stored table of 100,000 IDs (what the first completion costs; start-up itself never loads it).
// usage: quillmere-ids-bench             prints the figures
//        quillmere-ids-bench --store DIR writes a stored table of 100,000 IDs into DIR
#include "ids/crafttweaker_log.h"
#include "ids/fuzzy.h"
#include "ids/id_store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;
using namespace qm::ids;

namespace {

const QStringList mods = {u"minecraft"_s,         u"thermalfoundation"_s,    u"mekanism"_s,   u"appliedenergistics2"_s,
                          u"enderio"_s,           u"immersiveengineering"_s, u"tconstruct"_s, u"botania"_s,
                          u"actuallyadditions"_s, u"draconicevolution"_s};
const QStringList words = {u"iron"_s,    u"gold"_s,   u"copper"_s, u"tin"_s,  u"osmium"_s, u"stone"_s, u"ingot"_s,
                           u"nugget"_s,  u"plate"_s,  u"gear"_s,   u"dust"_s, u"block"_s,  u"ore"_s,   u"crystal"_s,
                           u"machine"_s, u"casing"_s, u"wire"_s,   u"coil"_s, u"fluid"_s,  u"cell"_s,  u"glass"_s,
                           u"pane"_s,    u"slab"_s,   u"stairs"_s, u"wall"_s, u"fence"_s,  u"door"_s,  u"circuit"_s};
const QStringList chinese = {u"铁"_s, u"金"_s, u"铜"_s,   u"锡"_s, u"锇"_s, u"石"_s,   u"锭"_s,
                             u"粒"_s, u"板"_s, u"齿轮"_s, u"粉"_s, u"块"_s, u"矿石"_s, u"水晶"_s};

// Deterministic IDs that look like a large pack's: "mod:word_word[:meta]" with English or Chinese names.
IdTable syntheticTable(int items, int others)
{
    IdTableBuilder ids;
    quint32 state = 12345;
    auto next = [&state](quint32 bound) {
        state = state * 1103515245u + 12345u;
        return (state >> 8) % bound;
    };
    auto id = [&](int i) {
        QString name = words[next(words.size())] + u'_' + words[next(words.size())];
        if (next(3) == 0)
            name += u'_' + words[next(words.size())];
        QString text = mods[next(mods.size())] + u':' + name + u'_' + QString::number(i % 97);
        return text;
    };
    auto displayName = [&](int i) -> QString {
        if (i % 4 == 0)
            return chinese[next(chinese.size())] + chinese[next(chinese.size())] + chinese[next(chinese.size())];
        QString name = words[next(words.size())] + u' ' + words[next(words.size())];
        name[0] = name[0].toUpper();
        return name;
    };
    for (int i = 0; i < items; ++i) {
        QString item = id(i);
        if (next(4) == 0)
            item += u':' + QString::number(next(16) + 1);
        ids.add(IdKind::Item, item, displayName(i));
    }
    for (int i = 0; i < others; ++i) {
        const IdKind kind = allIdKinds[size_t(1 + next(5))];
        ids.add(kind,
                kind == IdKind::Fluid || kind == IdKind::Gas || kind == IdKind::Ore ? id(i).section(u':', 1) : id(i),
                displayName(i));
    }
    return ids.take();
}

QByteArray syntheticLog(qsizetype size)
{
    const IdTable table = syntheticTable(60'000, 20'000);
    QByteArray log = "[INITIALIZATION][CLIENT][INFO] Loading scripts\n"
                     "List of all registered Items:\n\"REGISTRY_NAME\",\"DISPLAY_NAME\",\"UNLOCALIZED\"\n";
    const QByteArray blocks = "Blocks:\n";
    qsizetype round = 0;
    while (log.size() < size) {
        for (const IdEntry &entry : table.entries(IdKind::Item)) {
            log +=
                "\"<" + entry.id.toUtf8() + ">\",\"" + entry.name.toUtf8() + "\",\"item." + entry.id.toUtf8() + "\"\n";
            if (log.size() >= size)
                break;
        }
        log += blocks;
        for (const IdEntry &entry : table.entries(IdKind::Block))
            log += "<block:" + entry.id.toUtf8() + ">, " + entry.name.toUtf8() + "\n";
        log += "[SERVER_STARTED][SERVER][INFO] round " + QByteArray::number(++round) + "\n";
    }
    log.truncate(size);
    return log;
}

double milliseconds(qint64 nanoseconds)
{
    return double(nanoseconds) / 1e6;
}

double percentile(std::vector<qint64> samples, double fraction)
{
    std::sort(samples.begin(), samples.end());
    const size_t at = std::min(samples.size() - 1, size_t(fraction * double(samples.size())));
    return milliseconds(samples[at]);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == u"--store") {
        IdTable table = syntheticTable(80'000, 20'000);
        table.sourceFile = u"crafttweaker.log"_s;
        qm::Message reason;
        if (!IdStore(arguments[2]).replace(std::move(table), &reason)) {
            out << "cannot store: " << reason.chinese() << "\n";
            return 1;
        }
        return 0;
    }

    // Ranking: every keystroke of typed words, from the second character on, as the popup does.
    const IdTable items = syntheticTable(50'000, 0);
    const QStringList typing = {u"iron_ingot"_s,
                                u"thermalfoundation:copper"_s,
                                u"mekanism:osmium_dust"_s,
                                u"stone"_s,
                                u"gearcopper"_s,
                                u"mcglasspane"_s,
                                u"Circuit Machine"_s,
                                u"铁锭"_s,
                                u"矿石块"_s,
                                u"zzzz"_s,
                                u"enderio:wire_coil"_s,
                                u"ic"_s};
    IdRanker ranker(items);
    for (const bool fromScratch : {false, true}) {
        std::vector<qint64> keystrokes;
        qsizetype shown = 0;
        for (int round = 0; round < 5; ++round) {
            for (const QString &word : typing) {
                for (qsizetype length = std::min<qsizetype>(2, word.size()); length <= word.size(); ++length) {
                    if (fromScratch)
                        ranker.rank(BoxKind::ItemOrOre, {}, 50); // forgets the last ranking
                    QElapsedTimer timer;
                    timer.start();
                    shown += ranker.rank(BoxKind::ItemOrOre, QStringView(word).first(length), 50).size();
                    keystrokes.push_back(timer.nsecsElapsed());
                }
                ranker.rank(BoxKind::ItemOrOre, {}, 50); // the next word is typed into an empty box
            }
        }
        out << "ranking " << items.entries(IdKind::Item).size() << " items, " << keystrokes.size()
            << (fromScratch ? " keystrokes, each from scratch" : " keystrokes as typed") << ": median "
            << percentile(keystrokes, 0.5) << " ms, p99 " << percentile(keystrokes, 0.99) << " ms, max "
            << percentile(keystrokes, 1.0) << " ms (" << shown << " rows shown)\n";
    }
    {
        QElapsedTimer timer;
        timer.start();
        IdRanker fresh(items);
        out << "preparing the ranking of " << items.size() << " items: " << milliseconds(timer.nsecsElapsed())
            << " ms\n";
    }

    // Reading a 20 MB log.
    const QByteArray log = syntheticLog(20 * 1024 * 1024);
    std::vector<qint64> reads;
    qsizetype ids = 0;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        ids = readCraftTweakerLog(log).size();
        reads.push_back(timer.nsecsElapsed());
    }
    out << "reading a " << log.size() / (1024 * 1024) << " MB crafttweaker.log (" << ids << " IDs): median "
        << percentile(reads, 0.5) << " ms, max " << percentile(reads, 1.0) << " ms\n";

    // Loading the stored table, as the first completion of a run does.
    QTemporaryDir folder;
    IdTable table = syntheticTable(80'000, 20'000);
    const qsizetype stored = table.size();
    IdStore(folder.path()).replace(std::move(table));
    std::vector<qint64> loads;
    for (int run = 0; run < 5; ++run) {
        IdStore store(folder.path());
        QElapsedTimer timer;
        timer.start();
        ids = store.table().size();
        IdRanker ranker(store.table());
        ranker.rank(BoxKind::Item, u"ir", 50);
        loads.push_back(timer.nsecsElapsed());
    }
    out << "loading a stored table of " << stored << " IDs and its first ranking: median " << percentile(loads, 0.5)
        << " ms\n";
    return 0;
}
