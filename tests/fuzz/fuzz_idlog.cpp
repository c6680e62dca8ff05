// SPDX-License-Identifier: GPL-3.0-or-later
// The crafttweaker.log reader on any bytes: it never fails, what it finds is well formed, a log printed
// twice finds at least as much, the unknown-ID scan of the same bytes holds up, and the stored form of
// what it finds reads back the same.
#include "fuzz_support.h"

#include "ids/crafttweaker_log.h"
#include "ids/id_check.h"

#include <cstdint>

using namespace qm::ids;

namespace {

bool holds(const IdTable &table, IdKind kind, const IdEntry &wanted)
{
    for (const IdEntry &entry : table.entries(kind)) {
        if (entry.id == wanted.id)
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView log(reinterpret_cast<const char *>(data), qsizetype(size));
    const IdTable table = readCraftTweakerLog(log);
    for (IdKind kind : allIdKinds) {
        const QList<IdEntry> &entries = table.entries(kind);
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const QString &id = entries[i].id;
            FUZZ_CHECK(!id.isEmpty() && !id.contains(u'<') && !id.contains(u'>') && !id.contains(u'\n'));
            if (kind == IdKind::Item || kind == IdKind::Entity)
                FUZZ_CHECK(id.indexOf(u':') > 0);
            for (qsizetype j = 0; j < i; ++j)
                FUZZ_CHECK(entries[j].id != id); // each ID once
        }
    }

    QByteArray twice = log.toByteArray();
    twice += '\n';
    twice += log;
    const IdTable more = readCraftTweakerLog(twice);
    for (IdKind kind : allIdKinds) {
        for (const IdEntry &entry : table.entries(kind))
            FUZZ_CHECK(holds(more, kind, entry));
    }

    // The same bytes as a script, held against what they listed.
    for (const UnknownId &unknown : findUnknownIds(table, QString::fromUtf8(log)))
        FUZZ_CHECK(unknown.line >= 1 && unknown.bracket.startsWith(u'<') && unknown.bracket.endsWith(u'>'));

    const std::optional<IdTable> stored = IdTable::fromBytes(table.toBytes());
    FUZZ_CHECK(stored && stored->kinds == table.kinds);
    return 0;
}
