// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtEndian>

#include <zlib.h>

namespace qm::test {

// Writes NBT the way Minecraft does: big-endian numbers, strings with a 16-bit length (ASCII and BMP
// text here, where modified UTF-8 equals UTF-8 except for NUL).
class NbtWriter
{
public:
    enum Type : char { End = 0, Byte = 1, Int = 3, Long = 4, String = 8, List = 9, Compound = 10 };

    NbtWriter &beginCompound(const char *name) { return header(Compound, name); }
    NbtWriter &end() { return raw(End); }
    NbtWriter &string(const char *name, const QString &value) { return header(String, name).text(value); }
    NbtWriter &integer(const char *name, qint32 value) { return header(Int, name).int32(value); }
    NbtWriter &beginList(const char *name, Type elements, qint32 count)
    {
        return header(List, name).raw(elements).int32(count);
    }
    // List elements have no header of their own.
    NbtWriter &text(const QString &value)
    {
        const QByteArray utf8 = value.toUtf8();
        char length[2];
        qToBigEndian<quint16>(quint16(utf8.size()), length);
        m_bytes.append(length, 2).append(utf8);
        return *this;
    }
    NbtWriter &int32(qint32 value)
    {
        char bytes[4];
        qToBigEndian(value, bytes);
        m_bytes.append(bytes, 4);
        return *this;
    }
    NbtWriter &raw(char byte)
    {
        m_bytes.append(byte);
        return *this;
    }

    // A named tag's type and name; its payload follows.
    NbtWriter &header(Type type, const char *name) { return raw(type).text(QString::fromUtf8(name)); }

    const QByteArray &bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

inline QByteArray gzip(const QByteArray &data)
{
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(qsizetype(deflateBound(&stream, uLong(data.size()))) + 32, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.data()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

// A world's level.dat as Forge 1.12 saves it: the vanilla Data compound, FML's mod list and registry snapshot
// (a registry per name, each with ids of {K, V} and the other lists it keeps) and Forge's fluid list, in a
// compound named "forge" as in real worlds unless another name is given.
inline QByteArray levelDat(const QStringList &items, const QStringList &blocks, const QStringList &fluids,
                           const char *forgeCompound = "forge", const QStringList &entities = {},
                           const QStringList &mods = {QStringLiteral("minecraft")})
{
    NbtWriter nbt;
    nbt.beginCompound("");
    nbt.beginCompound("Data").string("LevelName", QStringLiteral("New World")).integer("version", 19133).end();
    nbt.beginCompound("FML");
    nbt.beginList("ModList", NbtWriter::Compound, qint32(mods.size()));
    for (const QString &mod : mods)
        nbt.string("ModId", mod).string("ModVersion", QStringLiteral("1.12.2")).end();
    nbt.beginCompound("Registries");
    auto registry = [&nbt](const char *name, const QStringList &ids) {
        nbt.beginCompound(name);
        nbt.beginList("ids", NbtWriter::Compound, qint32(ids.size()));
        for (qsizetype i = 0; i < ids.size(); ++i)
            nbt.string("K", ids[i]).integer("V", qint32(i)).end();
        nbt.beginList("aliases", NbtWriter::End, 0);
        nbt.beginList("overrides", NbtWriter::End, 0);
        nbt.end();
    };
    registry("minecraft:blocks", blocks);
    registry("minecraft:items", items);
    if (!entities.isEmpty())
        registry("minecraft:entities", entities);
    registry("minecraft:biomes", {QStringLiteral("minecraft:plains")});
    nbt.end(); // Registries
    nbt.end(); // FML
    nbt.beginCompound(forgeCompound);
    nbt.beginList("DefaultFluidList", NbtWriter::String, qint32(fluids.size()));
    for (const QString &fluid : fluids)
        nbt.text(fluid);
    nbt.end(); // forge
    nbt.end(); // root
    return gzip(nbt.bytes());
}

} // namespace qm::test
