// SPDX-License-Identifier: GPL-3.0-or-later
// The text services over arbitrary bytes and text: bytesToText, splitLines, textToInt.
#include "fuzz_support.h"

#include <QStringDecoder>

#include <limits>

using namespace Qt::StringLiterals;
using namespace qm;

namespace {

// The lines joined again, with the trailing break that splitting drops, give the text back.
void checkSplit(const Text &text)
{
    const QStringList lines = splitLines(text);
    Text joined = lines.join(u"\r\n"_s);
    if (text.endsWith(u"\r\n"_s))
        joined += u"\r\n"_s;
    FUZZ_CHECK(joined == text);
    FUZZ_CHECK(lines.isEmpty() == text.isEmpty());
    for (const Text &line : lines)
        FUZZ_CHECK(!line.contains(u"\r\n"_s));
    FUZZ_CHECK(lines.size() == text.count(u"\r\n"_s) + (text.isEmpty() || text.endsWith(u"\r\n"_s) ? 0 : 1));
}

// An independent reading: full-width forms folded, blanks, a sign, digits; saturated to 32 bits.
qint32 expectedInt(const Text &text)
{
    auto fold = [](QChar c) {
        const char16_t u = c.unicode();
        if (u >= 0xFF01 && u <= 0xFF5E)
            return QChar(char16_t(u - 0xFEE0));
        return u == 0x3000 ? QChar(u' ') : c;
    };
    qsizetype i = 0;
    while (i < text.size() && u" \t\n\v\f\r"_s.contains(fold(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (fold(text[i]) == u'-' || fold(text[i]) == u'+'))
        negative = fold(text[i++]) == u'-';
    Text digits;
    for (; i < text.size() && fold(text[i]) >= u'0' && fold(text[i]) <= u'9'; ++i)
        digits += fold(text[i]);
    while (digits.startsWith(u'0'))
        digits.remove(0, 1);
    if (digits.size() > 10)
        return negative ? std::numeric_limits<qint32>::min() : std::numeric_limits<qint32>::max();
    const qint64 value = digits.isEmpty() ? 0 : (negative ? -digits.toLongLong() : digits.toLongLong());
    return qint32(std::clamp<qint64>(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

void checkInt(const Text &text)
{
    const qint32 value = textToInt(text);
    FUZZ_CHECK(value == expectedInt(text));
    FUZZ_CHECK(textToInt(intToText(value)) == value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes = fuzz::bytesOf(data, size);

    // bytesToText stops at the first NUL; valid UTF-8 before it, a leading byte-order mark included, comes back
    // unchanged.
    const Text text = bytesToText(bytes.toByteArray());
    FUZZ_CHECK(!text.contains(QChar(0)));
    const qsizetype nul = bytes.indexOf('\0');
    const QByteArrayView head = nul < 0 ? bytes : bytes.first(nul);
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    const Text decoded = utf8.decode(head);
    FUZZ_CHECK(text == decoded);
    if (!utf8.hasError())
        FUZZ_CHECK(textToBytes(text) == head);

    for (const Text &sample : {text, fuzz::rawUtf16(data, size)}) {
        checkSplit(sample);
        checkInt(sample);
    }
    return 0;
}
