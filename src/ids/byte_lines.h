// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>

#include <type_traits>

namespace qm::ids {

// Calls read(line) for each line of the bytes, without its LF, while read returns true (or returns nothing): the
// readers of the game's files (its log, a pack's scripts) go through them one line at a time.
template <typename Read>
void forEachLine(QByteArrayView bytes, Read &&read)
{
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        const QByteArrayView line = bytes.sliced(start, end - start);
        start = end + 1;
        if constexpr (std::is_same_v<decltype(read(line)), bool>) {
            if (!read(line))
                return;
        } else {
            read(line);
        }
    }
}

} // namespace qm::ids
