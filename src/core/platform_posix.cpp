// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"

namespace qm::platform {

void attachParentConsole() {}

} // namespace qm::platform
