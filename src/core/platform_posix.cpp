// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"

#include <cerrno>

namespace qm::platform {

void attachParentConsole() {}

void clearSystemError()
{
    errno = 0;
}

SystemError lastSystemError()
{
    switch (errno) {
    case 0:
        return SystemError::None;
    case ENOENT:
    case ENOTDIR:
        return SystemError::Missing;
    case EACCES:
    case EPERM:
        return SystemError::NoPermission;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return SystemError::DiskFull;
    case EFBIG:
        return SystemError::TooLarge;
    case ENAMETOOLONG:
        return SystemError::NameTooLong;
    case EROFS:
        return SystemError::ReadOnly;
    case EISDIR:
        return SystemError::IsFolder;
    default:
        return SystemError::Other;
    }
}

} // namespace qm::platform
