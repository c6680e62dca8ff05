// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"

#include <windows.h>

#include <cstdio>

namespace qm::platform {

void attachParentConsole()
{
    // Streams that already lead somewhere (a pipe or a file given by the caller) are kept.
    if (GetFileType(GetStdHandle(STD_OUTPUT_HANDLE)) != FILE_TYPE_UNKNOWN)
        return;
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    std::freopen("CONOUT$", "w", stdout);
    std::freopen("CONOUT$", "w", stderr);
}

} // namespace qm::platform
