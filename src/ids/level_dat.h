// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ids/id_table.h"

#include <QByteArrayView>

#include <optional>

namespace qm::ids {

// Whether the bytes start like a gzip stream, as a world's level.dat does.
bool looksGzipped(QByteArrayView bytes);

// The registry snapshot that Forge saves with a world: item, block and entity names (FML, Registries,
// minecraft:items, minecraft:blocks and minecraft:entities), the mods it was saved with (FML, ModList) and the
// fluid names (forge, DefaultFluidList). Nothing when the
// file is damaged or cut short; then reason says why. A sound file without a snapshot gives an empty table.
std::optional<IdTable> readLevelDat(QByteArrayView gzipped, Message *reason = nullptr);

} // namespace qm::ids
