// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/text.h"
#include "ids/id_table.h"
#include "platform/progress.h"

#include <optional>

namespace qm {

// How many of a table's items have a picture of their own, drawn from the pack's jars.
struct PictureCoverage
{
    qsizetype withPicture = 0;
    qsizetype items = 0;
    bool clientJarFound = false; // without it, the game's own items have no picture
};

// The pack's item pictures as the core speaks of them: the desktop draws them, the core reports on them.
class ItemPictures
{
public:
    virtual ~ItemPictures();
    // Waits until the pictures of this pack (with this client jar, or the one found beside the pack when it is
    // empty) are read, then counts. May be called on any thread; nothing when there are no pictures to count, or
    // when the progress is cancelled while it waits.
    virtual std::optional<PictureCoverage> coverage(const Text &pack, const Text &clientJar, const ids::IdTable &table,
                                                    Progress *progress = nullptr) = 0;
};

} // namespace qm
