// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text.h"

#include <QStringDecoder>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace qm {

namespace {

template <typename Result, typename View>
Result concatenate(std::initializer_list<View> pieces)
{
    qsizetype size = 0;
    for (View piece : pieces)
        size += piece.size();
    Result result;
    result.reserve(size);
    for (View piece : pieces)
        result.append(piece);
    return result;
}

} // namespace

Text concatText(std::initializer_list<QStringView> pieces)
{
    return concatenate<Text>(pieces);
}

Bytes concatBytes(std::initializer_list<QByteArrayView> pieces)
{
    return concatenate<Bytes>(pieces);
}

Bytes textToBytes(const Text &text)
{
    return text.toUtf8();
}

Text bytesToText(const Bytes &bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    // A leading byte-order mark is part of the bytes (a box may start with U+FEFF, and then the exported file
    // does): it is kept, so that the text gives the same bytes back. QString::fromUtf8 would drop it.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return utf8.decode(nul < 0 ? QByteArrayView(bytes) : QByteArrayView(bytes).first(nul));
}

Text intToText(qint32 value)
{
    return QString::number(value);
}

static char16_t foldFullWidth(char16_t c)
{
    if (c >= 0xFF01 && c <= 0xFF5E)
        return char16_t(c - 0xFF01 + 0x21);
    if (c == 0x3000)
        return u' ';
    return c;
}

static bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

qint32 textToInt(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto at = [&](qsizetype k) { return foldFullWidth(text[k].unicode()); };
    while (i < n && isBlank(at(i)))
        ++i;
    bool negative = false;
    if (i < n && (at(i) == u'+' || at(i) == u'-')) {
        negative = at(i) == u'-';
        ++i;
    }
    qint64 value = 0;
    constexpr qint64 limit = qint64(std::numeric_limits<qint32>::max()) + 1;
    for (; i < n && at(i) >= u'0' && at(i) <= u'9'; ++i)
        value = std::min(value * 10 + (at(i) - u'0'), limit);
    if (negative)
        value = -value;
    return qint32(std::clamp<qint64>(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

QStringList splitLines(QStringView text)
{
    QStringList lines;
    qsizetype start = 0;
    while (true) {
        const qsizetype crlf = text.indexOf(u"\r\n", start);
        if (crlf < 0)
            break;
        lines.append(text.sliced(start, crlf - start).toString());
        start = crlf + 2;
    }
    if (start < text.size())
        lines.append(text.sliced(start).toString());
    return lines;
}

qint32 RandomGenerator::randomInt(qint32 lo, qint32 hi)
{
    lo = std::max(lo, 0);
    hi = std::max(hi, 0);
    if (lo > hi)
        std::swap(lo, hi);
    if (lo == hi)
        return lo;
    qint64 width = qint64(hi) - lo;
    if (width == 2147483647)
        width = 2147483646;
    m_state = m_state * 214013u + 2531011u;
    const qint64 r = (m_state >> 16) & 0x7FFF;
    return qint32(lo + r % (width + 1));
}

Text replaceAll(QStringView text, QStringView before, QStringView after)
{
    if (before.isEmpty())
        return text.toString();
    Text result;
    result.reserve(text.size());
    qsizetype start = 0;
    for (qsizetype found = text.indexOf(before); found >= 0; found = text.indexOf(before, start)) {
        result.append(text.sliced(start, found - start));
        result.append(after);
        start = found + before.size();
    }
    result.append(text.sliced(start));
    return result;
}

Text toLf(const Text &text)
{
    return replaceAll(text, u"\r\n", u"\n");
}

} // namespace qm
