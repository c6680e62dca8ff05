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

// The error codes of the Win32 file functions that Qt's file engine calls.
void clearSystemError()
{
    SetLastError(ERROR_SUCCESS);
}

SystemError lastSystemError()
{
    switch (GetLastError()) {
    case ERROR_SUCCESS:
        return SystemError::None;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
        return SystemError::Missing;
    case ERROR_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD:
        return SystemError::NoPermission;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return SystemError::DiskFull;
    case ERROR_FILE_TOO_LARGE:
        return SystemError::TooLarge;
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_BUFFER_OVERFLOW:
        return SystemError::NameTooLong;
    case ERROR_WRITE_PROTECT:
        return SystemError::ReadOnly;
    default:
        return SystemError::Other;
    }
}

} // namespace qm::platform
