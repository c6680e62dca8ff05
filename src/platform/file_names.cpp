// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_names.h"

#include <algorithm>

namespace qm {

namespace {

bool isSeparator(QChar c)
{
    return c == u'/' || c == u'\\';
}

// Calls take(part) for each part of the path between separators until it returns true.
template <typename Take>
void eachPart(QStringView path, Take take)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i <= path.size(); ++i) {
        if (i < path.size() && !isSeparator(path[i]))
            continue;
        if (i > start && take(path.sliced(start, i - start)))
            return;
        start = i + 1;
    }
}

bool isDeviceName(QStringView name)
{
    // What comes before the first dot, without the spaces before it: the system reads "nul .txt" as NUL.
    QStringView base = name.left(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.'));
    while (!base.isEmpty() && base.back() == u' ')
        base.chop(1);
    for (const QStringView device : {u"CON", u"PRN", u"AUX", u"NUL"}) {
        if (base.compare(device, Qt::CaseInsensitive) == 0)
            return true;
    }
    if (base.size() != 4)
        return false;
    const QStringView port = base.left(3);
    if (port.compare(u"COM", Qt::CaseInsensitive) != 0 && port.compare(u"LPT", Qt::CaseInsensitive) != 0)
        return false;
    const char16_t number = base[3].unicode();
    return (number >= u'1' && number <= u'9') || number == u'¹' || number == u'²' || number == u'³';
}

} // namespace

QString windowsReservedName(QStringView path)
{
    QString reserved;
    eachPart(path, [&reserved](QStringView part) {
        if (isDeviceName(part))
            reserved = part.toString();
        return !reserved.isEmpty();
    });
    return reserved;
}

qsizetype longestName(QStringView path)
{
    qsizetype longest = 0;
    eachPart(path, [&longest](QStringView part) {
        longest = std::max(longest, part.size());
        return false;
    });
    return longest;
}

} // namespace qm
