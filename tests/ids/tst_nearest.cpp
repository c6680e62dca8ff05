// SPDX-License-Identifier: GPL-3.0-or-later
// The nearest known ID of an unknown one: the tree search gives the same ID as reading every ID of the table
// in turn, as the check did before, ties and all.
#include "ids/nearest.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <limits>
#include <vector>

using namespace Qt::StringLiterals;
using namespace qm::ids;

namespace {

// The search the check used to make: every ID in the table's order, the nearest so far kept.
int editDistance(QStringView a, QStringView b, int bound)
{
    std::vector<int> previous(size_t(b.size()) + 1), current(size_t(b.size()) + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        previous[size_t(j)] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        current[0] = int(i);
        int rowBest = current[0];
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int substitution = previous[size_t(j - 1)] + (a[i - 1].toLower() == b[j - 1].toLower() ? 0 : 1);
            current[size_t(j)] = std::min({previous[size_t(j)] + 1, current[size_t(j - 1)] + 1, substitution});
            rowBest = std::min(rowBest, current[size_t(j)]);
        }
        if (rowBest > bound)
            return rowBest;
        std::swap(previous, current);
    }
    return previous[size_t(b.size())];
}

qsizetype nearestByReading(const QList<IdEntry> &entries, QStringView written)
{
    qsizetype best = -1;
    int bestDistance = std::numeric_limits<int>::max();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString &id = entries[i].id;
        if (std::abs(id.size() - written.size()) >= bestDistance)
            continue;
        const int distance = editDistance(written, id, bestDistance);
        if (distance < bestDistance || (distance == bestDistance && best >= 0 && id.size() < entries[best].id.size())) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

QList<IdEntry> entries(const QStringList &ids)
{
    QList<IdEntry> list;
    for (const QString &id : ids)
        list.append({id, {}});
    return list;
}

} // namespace

class tst_Nearest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cases_data();
    void cases();
    void manyTables();
    void aPacksTable();
};

void tst_Nearest::cases_data()
{
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("nearest"); // what the search of every ID gave
    const QStringList items = {u"minecraft:stone"_s,
                               u"minecraft:stone:1"_s,
                               u"minecraft:cobblestone"_s,
                               u"minecraft:iron_ingot"_s,
                               u"minecraft:gold_ingot"_s,
                               u"minecraft:iron_ore"_s,
                               u"thermalfoundation:material:128"_s,
                               u"mekanism:ingot:1"_s,
                               u"mekanism:ingot"_s};
    QTest::newRow("a letter missing") << items << u"minecraft:ston"_s << u"minecraft:stone"_s;
    QTest::newRow("two letters swapped") << items << u"minecraft:iron_ingto"_s << u"minecraft:iron_ingot"_s;
    QTest::newRow("a meta the table lacks") << items << u"minecraft:stone:7"_s << u"minecraft:stone:1"_s;
    QTest::newRow("case is ignored") << items << u"Minecraft:Iron_Ore"_s << u"minecraft:iron_ore"_s;
    QTest::newRow("far from all") << items << u"botania:manasteelingot"_s << u"mekanism:ingot"_s;
    QTest::newRow("the written one itself, in other case") << items << u"MEKANISM:INGOT"_s << u"mekanism:ingot"_s;
    // Equally near: the first in the table, unless a later one is shorter and close enough in length.
    QTest::newRow("ties: the first") << QStringList{u"ab"_s, u"ac"_s, u"ad"_s} << u"ax"_s << u"ab"_s;
    QTest::newRow("ties: a later shorter one as far in length as the distance is passed over")
        << QStringList{u"abcdx"_s, u"abcd"_s} << u"abcdy"_s << u"abcdx"_s;
    QTest::newRow("ties: a later shorter one nearer in length is taken")
        << QStringList{u"abcdxx"_s, u"abcdy"_s} << u"abcdef"_s << u"abcdy"_s;
    QTest::newRow("ties: shorter again") << QStringList{u"abcdxx"_s, u"abcdy"_s, u"abcz"_s, u"abxdf"_s} << u"abcdef"_s
                                         << u"abcdy"_s;
    QTest::newRow("one ID") << QStringList{u"water"_s} << u"gelatin"_s << u"water"_s;
    QTest::newRow("beyond the basic plane") << QStringList{u"mod:𝔸𝔹"_s, u"mod:ab"_s} << u"mod:𝔸b"_s << u"mod:ab"_s;
}

void tst_Nearest::cases()
{
    QFETCH(QStringList, ids);
    QFETCH(QString, written);
    QFETCH(QString, nearest);
    const QList<IdEntry> table = entries(ids);
    const qsizetype byReading = nearestByReading(table, written);
    QCOMPARE(table.value(byReading).id, nearest);
    QCOMPARE(NearestIds(table).nearest(written), byReading);
}

// Tables of IDs that share much of their beginnings, as a pack's do, and written IDs near and far.
void tst_Nearest::manyTables()
{
    QRandomGenerator random(20260101);
    // A few letters, so that texts share much; or many, so that an ID lacks most of the written text's letters
    // (and "!" and "a" share their place among the letters a search keeps by code % 64).
    const QString fewLetters = u"abcdeAB_:1"_s;
    const QString manyLetters = u"abcdefghijklmnopqrstuvwxyz_:0123456789!"_s;
    QString letters;
    const auto text = [&](int length) {
        QString result;
        for (int i = 0; i < length; ++i)
            result += letters[random.bounded(int(letters.size()))];
        return result;
    };
    for (int round = 0; round < 600; ++round) {
        letters = round % 3 == 2 ? manyLetters : fewLetters;
        // Most texts are short; some are longer than a machine word's bits, which are searched another way.
        const int longest = round % 4 == 3 ? 90 : 10;
        QStringList ids;
        const int count = 1 + random.bounded(60);
        for (int i = 0; i < count; ++i) {
            // Some IDs repeat another's beginning, some are the same as another but for case.
            if (!ids.isEmpty() && random.bounded(3) == 0) {
                const QString &other = ids[random.bounded(int(ids.size()))];
                ids.append(other.first(random.bounded(int(other.size()) + 1)) + text(random.bounded(4)));
            } else if (!ids.isEmpty() && random.bounded(10) == 0) {
                ids.append(ids[random.bounded(int(ids.size()))].toUpper());
            } else {
                ids.append(text(1 + random.bounded(longest)));
            }
            if (ids.last().isEmpty())
                ids.last() = u"a"_s;
        }
        const QList<IdEntry> table = entries(ids);
        const NearestIds nearest(table);
        for (int query = 0; query < 20; ++query) {
            QString written = text(1 + random.bounded(longest + 2));
            if (query % 2 == 0) {
                // A slip of one or two characters in a known ID.
                written = ids[random.bounded(int(ids.size()))];
                for (int slips = 1 + random.bounded(2); slips > 0 && !written.isEmpty(); --slips)
                    written[random.bounded(int(written.size()))] = letters[random.bounded(int(letters.size()))];
            }
            const qsizetype byReading = nearestByReading(table, written);
            if (nearest.nearest(written) != byReading)
                QFAIL(qPrintable(u"%1 in [%2]: %3, not %4"_s.arg(
                    written, ids.join(u' '), table.value(nearest.nearest(written)).id, table.value(byReading).id)));
        }
    }
}

// A table as a pack's: thousands of IDs of a few mods alike but for their numbers, and written IDs with a slip,
// and IDs a known mod does not have, far from all.
void tst_Nearest::aPacksTable()
{
    QStringList ids;
    for (int i = 0; i < 3000; ++i)
        ids.append(u"mod%1:item_%2"_s.arg(i % 37).arg(i));
    ids.append(u"minecraft:stone"_s);
    ids.append(u"thermalfoundation:material:128"_s);
    const QList<IdEntry> table = entries(ids);
    const NearestIds nearest(table);
    for (int i = 0; i < 120; ++i) {
        QString written = ids[(i * 7919) % 3000];
        const qsizetype at = written.indexOf(u':') + 2 + i % 4;
        switch (i % 5) {
        case 0:
            written.remove(at, 1);
            break;
        case 1:
            std::swap(written[at], written[at + 1]);
            break;
        case 2:
            written[at] = u'x';
            break;
        case 3:
            written = written.first(written.indexOf(u':') + 1) + u"removed_thing_"_s + QString::number(i);
            break;
        default:
            written = u"Thermalfoundation:Material:%1"_s.arg(i);
        }
        QCOMPARE(table.value(nearest.nearest(written)).id, table.value(nearestByReading(table, written)).id);
    }
}

QTEST_APPLESS_MAIN(tst_Nearest)
#include "tst_nearest.moc"
