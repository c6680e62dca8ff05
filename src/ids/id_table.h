// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "message/message.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace qm::ids {

// The kinds of IDs a pack has, in the order they are listed to the user.
enum class IdKind : quint8 { Item, Block, Fluid, Gas, Entity, Ore };
inline constexpr int idKindCount = 6;
inline constexpr std::array<IdKind, idKindCount> allIdKinds{IdKind::Item, IdKind::Block,  IdKind::Fluid,
                                                            IdKind::Gas,  IdKind::Entity, IdKind::Ore};

// What the user calls the kind, as the import message names it.
Message kindName(IdKind kind);

// The kinds a box completes: one kind (in the order of IdKind), or items together with ore names.
enum class BoxKind : quint8 { Item, Block, Fluid, Gas, Entity, ItemOrOre };
static_assert(int(BoxKind::Entity) == int(IdKind::Entity));

// One ID as a script writes it, without brackets: "minecraft:stone:1" (meta 0 left out), "water" for a
// fluid, "hydrogen" for a gas, "ingotIron" for an ore name. The display name may be empty.
struct IdEntry
{
    QString id;
    QString name;

    bool operator==(const IdEntry &) const = default;
};

// The IDs of one pack, each kind in the order first seen, and where they came from.
struct IdTable
{
    std::array<QList<IdEntry>, idKindCount> kinds;
    QStringList mods;     // the mods the pack loads, by mod ID, where the file lists them (a world does)
    QString sourceFile;   // the file the IDs were read from
    QDateTime sourceDate; // when that file was last written

    QList<IdEntry> &entries(IdKind kind) { return kinds[size_t(kind)]; }
    const QList<IdEntry> &entries(IdKind kind) const { return kinds[size_t(kind)]; }
    qsizetype size() const;
    bool isEmpty() const { return size() == 0; }

    // "物品 12345 个，方块 678 个": every kind that has IDs.
    Message countsText() const;

    // The table as stored between runs, and back; a damaged or foreign byte string gives nothing.
    QByteArray toBytes() const;
    // reason (if given) says what is wrong with a damaged one.
    static std::optional<IdTable> fromBytes(const QByteArray &bytes, Message *reason = nullptr);
};

// Gathers IDs as a reader finds them: the same ID twice is kept once, with the first display name found.
class IdTableBuilder
{
public:
    void add(IdKind kind, const QString &id, const QString &name = {});
    void addMod(const QString &mod);
    // Every ID and mod of another table.
    void add(const IdTable &other);
    IdTable take();

private:
    IdTable m_table;
    std::array<QHash<QString, qsizetype>, idKindCount> m_seen;
    QSet<QString> m_mods;
};

} // namespace qm::ids
