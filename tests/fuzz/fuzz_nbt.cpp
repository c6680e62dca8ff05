// SPDX-License-Identifier: GPL-3.0-or-later
// The NBT and level.dat readers on any bytes: they never fail, a tag tree they accept is consistent, and
// reading is deterministic.
#include "fuzz_support.h"

#include "ids/level_dat.h"
#include "ids/nbt.h"

#include <cstdint>

using namespace qm::ids;

namespace {

// The number of tags; aborts on a list whose elements are not of its element type.
qsizetype check(const NbtTag &tag, int depth)
{
    FUZZ_CHECK(depth <= 512 && tag.type != NbtType::End && tag.type <= NbtType::LongArray);
    if (tag.type != NbtType::List && tag.type != NbtType::Compound)
        FUZZ_CHECK(tag.children.empty());
    qsizetype count = 1;
    for (const NbtTag &child : tag.children) {
        if (tag.type == NbtType::List)
            FUZZ_CHECK(child.type == tag.elementType && child.name.isEmpty());
        count += check(child, depth + 1);
    }
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    qm::Message reason;
    const std::optional<NbtTag> root = readNbt(bytes, &reason);
    FUZZ_CHECK(root.has_value() == reason.isEmpty());
    if (root) {
        const qsizetype tags = check(*root, 0);
        const std::optional<NbtTag> again = readNbt(bytes);
        FUZZ_CHECK(again && check(*again, 0) == tags);
    }

    qm::Message why;
    const std::optional<IdTable> table = readLevelDat(bytes, &why);
    FUZZ_CHECK(table.has_value() == why.isEmpty());
    if (table) {
        for (IdKind kind : allIdKinds) {
            for (const IdEntry &entry : table->entries(kind))
                FUZZ_CHECK(!entry.id.isEmpty());
        }
    }
    return 0;
}
