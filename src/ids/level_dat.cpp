// SPDX-License-Identifier: GPL-3.0-or-later
#include "ids/level_dat.h"

#include "ids/nbt.h"

using namespace Qt::StringLiterals;

namespace qm::ids {

namespace {

// A level.dat of a large pack inflates to a few megabytes.
constexpr qsizetype inflatedLimit = 256 * 1024 * 1024;

void addRegistry(IdTableBuilder &ids, const NbtTag *registries, QStringView registry, IdKind kind)
{
    const NbtTag *entries = registries ? registries->child(registry, NbtType::Compound) : nullptr;
    const NbtTag *list = entries ? entries->child(u"ids", NbtType::List) : nullptr;
    if (!list)
        return;
    for (const NbtTag &entry : list->children) {
        if (const NbtTag *key = entry.child(u"K", NbtType::String))
            ids.add(kind, key->string);
    }
}

void addFluids(IdTableBuilder &ids, const NbtTag *forge)
{
    const NbtTag *fluids = forge ? forge->child(u"DefaultFluidList", NbtType::List) : nullptr;
    if (!fluids)
        return;
    // Entries are "modid:fluid" ("tconstruct:iron"); scripts name a fluid by the part after the mod.
    for (const NbtTag &fluid : fluids->children) {
        if (fluid.type == NbtType::String)
            ids.add(IdKind::Fluid, fluid.string.mid(fluid.string.indexOf(u':') + 1));
    }
}

} // namespace

bool looksGzipped(QByteArrayView bytes)
{
    return bytes.size() >= 2 && quint8(bytes[0]) == 0x1F && quint8(bytes[1]) == 0x8B;
}

std::optional<IdTable> readLevelDat(QByteArrayView gzipped, Message *reason)
{
    const std::optional<QByteArray> data = gunzip(gzipped, inflatedLimit, reason);
    if (!data)
        return std::nullopt;
    const std::optional<NbtTag> root = readNbt(*data, reason);
    if (!root)
        return std::nullopt;
    IdTableBuilder ids;
    const NbtTag *fml = root->child(u"FML", NbtType::Compound);
    const NbtTag *registries = fml ? fml->child(u"Registries", NbtType::Compound) : nullptr;
    addRegistry(ids, registries, u"minecraft:items", IdKind::Item);
    addRegistry(ids, registries, u"minecraft:blocks", IdKind::Block);
    addRegistry(ids, registries, u"minecraft:entities", IdKind::Entity);
    if (const NbtTag *mods = fml ? fml->child(u"ModList", NbtType::List) : nullptr) {
        for (const NbtTag &mod : mods->children) {
            if (const NbtTag *id = mod.child(u"ModId", NbtType::String))
                ids.addMod(id->string);
        }
    }
    // Forge 1.12 saves its fluid list under "forge"; "Forge" is read as well.
    for (const QStringView name : {QStringView(u"forge"), QStringView(u"Forge")})
        addFluids(ids, root->child(name, NbtType::Compound));
    return ids.take();
}

} // namespace qm::ids
