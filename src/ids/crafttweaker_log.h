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

// Whether the text is a crafttweaker.log, of CraftTweaker for 1.12 ("[INITIALIZATION][CLIENT][INFO] ...") or of a
// later one ("[21:35:13.381][...") by its first lines, whether or not it holds any ID.
bool looksLikeCraftTweakerLog(QByteArrayView log);

} // namespace qm::ids
