// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/progress.h"

#include <QtGlobal>

#include <functional>

namespace qm {

// Runs work(i) for every i below count on as many threads as the cores the program may run on (its affinity mask,
// a container's share: not every core of the machine), one for each i at most, the calling thread among them; no
// more work is handed out once the progress is cancelled.
void inParallel(qsizetype count, const std::function<void(qsizetype)> &work, Progress *progress = nullptr);

} // namespace qm
