// SPDX-License-Identifier: GPL-3.0-or-later
#include "ids/id_table.h"

#include <QDataStream>
#include <QIODevice>

#include <zlib.h>

using namespace Qt::StringLiterals;

namespace qm::ids {

namespace {

constexpr quint32 storeMagic = 0x514D4944; // "QMID"
// Version 2 adds the mods; a table stored by version 1 is read as it was.
constexpr quint32 storeVersion = 2;

quint32 crc(QByteArrayView bytes)
{
    return quint32(crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef *>(bytes.data()), uInt(bytes.size())));
}

} // namespace

Message kindName(IdKind kind)
{
    switch (kind) {
    case IdKind::Item:
        return Msg::KindItem;
    case IdKind::Block:
        return Msg::KindBlock;
    case IdKind::Fluid:
        return Msg::KindFluid;
    case IdKind::Gas:
        return Msg::KindGas;
    case IdKind::Entity:
        return Msg::KindEntity;
    case IdKind::Ore:
        return Msg::KindOre;
    }
    return {};
}

qsizetype IdTable::size() const
{
    qsizetype total = 0;
    for (const QList<IdEntry> &list : kinds)
        total += list.size();
    return total;
}

Message IdTable::countsText() const
{
    // From the last kind to the first, each count leading the ones after it.
    Message counts;
    for (auto kind = allIdKinds.crbegin(); kind != allIdKinds.crend(); ++kind) {
        const qsizetype count = entries(*kind).size();
        if (count == 0)
            continue;
        counts = counts.isEmpty() ? Message(Msg::KindCount, {kindName(*kind), count})
                                  : Message(Msg::KindCountAndMore, {kindName(*kind), count, counts});
    }
    return counts;
}

QByteArray IdTable::toBytes() const
{
    QByteArray payload;
    {
        QDataStream out(&payload, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_4);
        out << sourceFile << sourceDate;
        for (const QList<IdEntry> &list : kinds) {
            out << quint32(list.size());
            for (const IdEntry &entry : list)
                out << entry.id << entry.name;
        }
        out << mods;
    }
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << storeMagic << storeVersion << crc(payload);
    bytes.append(payload);
    return bytes;
}

std::optional<IdTable> IdTable::fromBytes(const QByteArray &bytes, Message *reason)
{
    auto damaged = [reason](const Message &why) -> std::optional<IdTable> {
        if (reason)
            *reason = why;
        return std::nullopt;
    };
    constexpr qsizetype headerSize = 12;
    if (bytes.size() < headerSize)
        return damaged(Message(Msg::StoreTooShort, {bytes.size()}));
    QDataStream header(bytes.first(headerSize));
    quint32 magic = 0, version = 0, checksum = 0;
    header >> magic >> version >> checksum;
    const QByteArrayView payload = QByteArrayView(bytes).sliced(headerSize);
    if (magic != storeMagic)
        return damaged(Msg::StoreForeign);
    if (version != 1 && version != storeVersion)
        return damaged(Message(Msg::StoreVersion, {version, storeVersion}));
    if (checksum != crc(payload))
        return damaged(Msg::StoreChecksum);

    const QByteArray body = payload.toByteArray();
    QDataStream in(body);
    in.setVersion(QDataStream::Qt_6_4);
    IdTable table;
    in >> table.sourceFile >> table.sourceDate;
    const Message incomplete(Msg::StoreIncomplete);
    for (QList<IdEntry> &list : table.kinds) {
        quint32 count = 0;
        in >> count;
        // Every entry takes at least eight bytes: a bound on what a damaged count may ask for.
        if (in.status() != QDataStream::Ok || count > quint32(body.size() / 8))
            return damaged(incomplete);
        list.reserve(count);
        for (quint32 i = 0; i < count; ++i) {
            IdEntry entry;
            in >> entry.id >> entry.name;
            list.append(std::move(entry));
        }
    }
    if (version >= 2)
        in >> table.mods;
    if (in.status() != QDataStream::Ok)
        return damaged(incomplete);
    if (!in.atEnd())
        return damaged(Msg::StoreTrailingBytes);
    return table;
}

void IdTableBuilder::add(IdKind kind, const QString &id, const QString &name)
{
    if (id.isEmpty())
        return;
    QList<IdEntry> &list = m_table.entries(kind);
    QHash<QString, qsizetype> &seen = m_seen[size_t(kind)];
    const auto found = seen.constFind(id);
    if (found != seen.cend()) {
        if (list[*found].name.isEmpty())
            list[*found].name = name;
        return;
    }
    seen.insert(id, list.size());
    list.append({id, name});
}

void IdTableBuilder::addMod(const QString &mod)
{
    if (!mod.isEmpty() && !m_mods.contains(mod)) {
        m_mods.insert(mod);
        m_table.mods.append(mod);
    }
}

void IdTableBuilder::add(const IdTable &other)
{
    for (IdKind kind : allIdKinds) {
        for (const IdEntry &entry : other.entries(kind))
            add(kind, entry.id, entry.name);
    }
    for (const QString &mod : other.mods)
        addMod(mod);
}

IdTable IdTableBuilder::take()
{
    for (auto &seen : m_seen)
        seen.clear();
    m_mods.clear();
    return std::exchange(m_table, {});
}

} // namespace qm::ids
