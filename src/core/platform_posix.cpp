// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"

#include <cstdio>

namespace qm::platform {

void attachParentConsole() {}

void writeText(Stream stream, const QByteArray &utf8)
{
    std::fwrite(utf8.constData(), 1, size_t(utf8.size()), stream == Stream::Output ? stdout : stderr);
}

} // namespace qm::platform
