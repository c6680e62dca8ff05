// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "message/message.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

namespace qm::ids {

// The whole content of a gzip stream. Nothing when the stream is damaged or cut short, or when it would
// inflate to more than limit bytes; then reason (if given) says which.
std::optional<QByteArray> gunzip(QByteArrayView compressed, qsizetype limit, Message *reason = nullptr);

enum class NbtType : quint8 {
    End,
    Byte,
    Short,
    Int,
    Long,
    Float,
    Double,
    ByteArray,
    String,
    List,
    Compound,
    IntArray,
    LongArray,
};

// One tag of Minecraft's named binary format. Numbers keep their value, strings their text, lists and
// compounds their children; of the array kinds only the length is kept.
struct NbtTag
{
    NbtType type = NbtType::End;
    QString name;
    qint64 integer = 0; // Byte, Short, Int, Long; an array's length
    double real = 0;    // Float, Double
    QString string;
    NbtType elementType = NbtType::End; // of a list
    std::vector<NbtTag> children;       // list elements or compound members, in file order

    // The compound member with this name, or null.
    const NbtTag *child(QStringView memberName) const;
    // The member, if it is of this type.
    const NbtTag *child(QStringView memberName, NbtType memberType) const;
};

// The root tag of uncompressed NBT data (big-endian, modified UTF-8 strings). Nothing when the data is
// damaged, cut short, nested too deeply or holds too many tags; then reason (if given) says why.
std::optional<NbtTag> readNbt(QByteArrayView data, Message *reason = nullptr);

} // namespace qm::ids
