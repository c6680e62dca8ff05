// SPDX-License-Identifier: GPL-3.0-or-later
#include "ids/nbt.h"

#include <QtEndian>

#include <cstring>

#include <zlib.h>

using namespace Qt::StringLiterals;

namespace qm::ids {

std::optional<QByteArray> gunzip(QByteArrayView compressed, qsizetype limit, Message *reason)
{
    auto fail = [reason](const Message &why) -> std::optional<QByteArray> {
        if (reason)
            *reason = why;
        return std::nullopt;
    };
    z_stream stream{};
    // 16 + MAX_WBITS: a gzip header and trailer around the deflate data.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return fail(Msg::CannotInflate);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compressed.data()));
    stream.avail_in = uInt(compressed.size());
    QByteArray out;
    int status = Z_OK;
    while (status == Z_OK) {
        if (out.size() >= limit) {
            inflateEnd(&stream);
            return fail(Message(Msg::InflatedTooLarge, {limit}));
        }
        const qsizetype chunk = std::min<qsizetype>(std::max<qsizetype>(out.size(), 64 * 1024), limit - out.size());
        const qsizetype used = out.size();
        out.resize(used + chunk);
        stream.next_out = reinterpret_cast<Bytef *>(out.data() + used);
        stream.avail_out = uInt(chunk);
        status = inflate(&stream, Z_NO_FLUSH);
        out.resize(used + chunk - qsizetype(stream.avail_out));
        if (status == Z_BUF_ERROR && stream.avail_in == 0)
            break; // the input ended before the stream did
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END)
        return fail(status == Z_DATA_ERROR ? Msg::CompressedDamaged : Msg::CompressedIncomplete);
    return out;
}

const NbtTag *NbtTag::child(QStringView memberName) const
{
    if (type != NbtType::Compound)
        return nullptr;
    for (const NbtTag &member : children) {
        if (member.name == memberName)
            return &member;
    }
    return nullptr;
}

const NbtTag *NbtTag::child(QStringView memberName, NbtType memberType) const
{
    const NbtTag *member = child(memberName);
    return member && member->type == memberType ? member : nullptr;
}

namespace {

// Minecraft refuses deeper nesting as well.
constexpr int maximumDepth = 512;
// A generous bound for a level.dat (a large pack has some 100,000 tags), far below what memory allows.
constexpr qsizetype maximumTags = 2'000'000;

// Java's modified UTF-8: NUL as C0 80, characters beyond the BMP as two encoded surrogates.
QString modifiedUtf8(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            text += QChar(char16_t(c));
            i += 1;
        } else if ((c & 0xE0) == 0xC0 && i + 1 < n && (p[i + 1] & 0xC0) == 0x80) {
            text += QChar(char16_t(((c & 0x1F) << 6) | (p[i + 1] & 0x3F)));
            i += 2;
        } else if ((c & 0xF0) == 0xE0 && i + 2 < n && (p[i + 1] & 0xC0) == 0x80 && (p[i + 2] & 0xC0) == 0x80) {
            text += QChar(char16_t(((c & 0x0F) << 12) | ((p[i + 1] & 0x3F) << 6) | (p[i + 2] & 0x3F)));
            i += 3;
        } else {
            text += QChar::ReplacementCharacter;
            i += 1;
        }
    }
    return text;
}

class NbtReader
{
public:
    explicit NbtReader(QByteArrayView data)
        : m_data(data)
    {}

    std::optional<NbtTag> root(Message *reason)
    {
        NbtTag tag;
        quint8 type = 0;
        if (!byte(&type) || type == quint8(NbtType::End) || type > quint8(NbtType::LongArray) || !string(&tag.name))
            return failed(reason);
        tag.type = NbtType(type);
        if (!payload(tag, 0))
            return failed(reason);
        return tag;
    }

private:
    std::optional<NbtTag> failed(Message *reason) const
    {
        if (reason)
            *reason = m_why.isEmpty() ? Message(Msg::NbtIncomplete) : m_why;
        return std::nullopt;
    }

    bool fail(Msg why)
    {
        m_why = why;
        return false;
    }

    qsizetype left() const { return m_data.size() - m_at; }

    bool take(qsizetype count, const char **bytes)
    {
        if (count < 0 || count > left())
            return fail(Msg::NbtIncomplete);
        *bytes = m_data.data() + m_at;
        m_at += count;
        return true;
    }

    template <typename T>
    bool number(T *value)
    {
        const char *bytes = nullptr;
        if (!take(sizeof(T), &bytes))
            return false;
        *value = qFromBigEndian<T>(bytes);
        return true;
    }

    bool byte(quint8 *value) { return number(value); }

    template <typename T>
    bool integer(NbtTag &tag)
    {
        T value = 0;
        if (!number(&value))
            return false;
        tag.integer = value;
        return true;
    }

    bool string(QString *text)
    {
        quint16 length = 0;
        const char *bytes = nullptr;
        if (!number(&length) || !take(length, &bytes))
            return false;
        *text = modifiedUtf8(QByteArrayView(bytes, length));
        return true;
    }

    // The least number of bytes a payload of this type takes.
    static qsizetype smallest(NbtType type)
    {
        switch (type) {
        case NbtType::End:
            return 0;
        case NbtType::Byte:
            return 1;
        case NbtType::Short:
        case NbtType::String:
            return 2;
        case NbtType::Int:
        case NbtType::Float:
        case NbtType::ByteArray:
        case NbtType::IntArray:
        case NbtType::LongArray:
            return 4;
        case NbtType::Long:
        case NbtType::Double:
            return 8;
        case NbtType::List:
            return 5;
        case NbtType::Compound:
            return 1;
        }
        return 1;
    }

    bool counted()
    {
        if (++m_tags > maximumTags)
            return fail(Msg::NbtTooManyTags);
        return true;
    }

    bool array(NbtTag &tag, qsizetype elementSize)
    {
        qint32 length = 0;
        const char *bytes = nullptr;
        if (!number(&length))
            return false;
        if (length < 0)
            return fail(Msg::NbtDamaged);
        if (qsizetype(length) > left() / elementSize)
            return fail(Msg::NbtIncomplete);
        tag.integer = length;
        return take(qsizetype(length) * elementSize, &bytes);
    }

    bool payload(NbtTag &tag, int depth)
    {
        if (!counted())
            return false;
        switch (tag.type) {
        case NbtType::End:
            return fail(Msg::NbtDamaged);
        case NbtType::Byte:
            return integer<qint8>(tag);
        case NbtType::Short:
            return integer<qint16>(tag);
        case NbtType::Int:
            return integer<qint32>(tag);
        case NbtType::Long:
            return number(&tag.integer);
        case NbtType::Float: {
            quint32 bits = 0;
            if (!number(&bits))
                return false;
            float value = 0;
            std::memcpy(&value, &bits, sizeof value);
            tag.real = value;
            return true;
        }
        case NbtType::Double: {
            quint64 bits = 0;
            if (!number(&bits))
                return false;
            std::memcpy(&tag.real, &bits, sizeof tag.real);
            return true;
        }
        case NbtType::ByteArray:
            return array(tag, 1);
        case NbtType::IntArray:
            return array(tag, 4);
        case NbtType::LongArray:
            return array(tag, 8);
        case NbtType::String:
            return string(&tag.string);
        case NbtType::List:
            return list(tag, depth);
        case NbtType::Compound:
            return compound(tag, depth);
        }
        return fail(Msg::NbtDamaged);
    }

    bool list(NbtTag &tag, int depth)
    {
        if (depth >= maximumDepth)
            return fail(Msg::NbtTooDeep);
        quint8 type = 0;
        qint32 count = 0;
        if (!byte(&type) || !number(&count))
            return false;
        if (type > quint8(NbtType::LongArray) || count < 0)
            return fail(Msg::NbtDamaged);
        tag.elementType = NbtType(type);
        if (count == 0)
            return true;
        // An empty list may say its elements are of type End; a list with elements may not.
        if (tag.elementType == NbtType::End)
            return fail(Msg::NbtDamaged);
        if (qsizetype(count) > left() / smallest(tag.elementType))
            return fail(Msg::NbtIncomplete);
        if (qsizetype(count) > maximumTags - m_tags)
            return fail(Msg::NbtTooManyTags);
        tag.children.reserve(size_t(std::min(count, 65536)));
        for (qint32 i = 0; i < count; ++i) {
            NbtTag &element = tag.children.emplace_back();
            element.type = tag.elementType;
            if (!payload(element, depth + 1))
                return false;
        }
        return true;
    }

    bool compound(NbtTag &tag, int depth)
    {
        if (depth >= maximumDepth)
            return fail(Msg::NbtTooDeep);
        for (;;) {
            quint8 type = 0;
            if (!byte(&type))
                return false;
            if (type == quint8(NbtType::End))
                return true;
            if (type > quint8(NbtType::LongArray))
                return fail(Msg::NbtDamaged);
            NbtTag &member = tag.children.emplace_back();
            member.type = NbtType(type);
            if (!string(&member.name) || !payload(member, depth + 1))
                return false;
        }
    }

    QByteArrayView m_data;
    qsizetype m_at = 0;
    qsizetype m_tags = 0;
    Message m_why;
};

} // namespace

std::optional<NbtTag> readNbt(QByteArrayView data, Message *reason)
{
    return NbtReader(data).root(reason);
}

} // namespace qm::ids
