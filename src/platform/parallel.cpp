// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/parallel.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace qm {

void inParallel(qsizetype count, const std::function<void(qsizetype)> &work, Progress *progress)
{
    std::atomic<qsizetype> next = 0;
    const auto worker = [&] {
        for (qsizetype i = next++; i < count && !isCancelled(progress); i = next++)
            work(i);
    };
    const qsizetype threads = std::clamp<qsizetype>(QThread::idealThreadCount(), 1, std::max<qsizetype>(count, 1));
    std::vector<std::thread> workers;
    for (qsizetype i = 1; i < threads; ++i)
        workers.emplace_back(worker);
    worker();
    for (std::thread &thread : workers)
        thread.join();
}

} // namespace qm
