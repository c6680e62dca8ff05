// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ids/id_table.h"
#include "platform/progress.h"

#include <QByteArrayView>

namespace qm::ids {

// The IDs that CraftTweaker's dump commands wrote into crafttweaker.log: items with meta and display names
// (/ct names), blocks, fluids in both list formats, entities, ore names and Mekanism's gases. CraftTweaker's
// own status lines and every other line are passed over; a list printed twice counts once.
// With a progress, the reading says how far it has come and stops when it is cancelled (no table then).
IdTable readCraftTweakerLog(QByteArrayView log, Progress *progress = nullptr);

} // namespace qm::ids
