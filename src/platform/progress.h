// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <atomic>

namespace qm {

// Long work done on one thread for another: what it is told (to stop) and what it tells (how far it has come).
// The readers of large files take one; the thread that waits shows it and cancels it.
class Progress
{
public:
    // Set when the user cancelled, or the window the work was for closed: the work stops as soon as it can and
    // its result counts for nothing.
    bool cancelled() const { return m_cancelled.load(std::memory_order_relaxed); }
    void cancel() { m_cancelled = true; }

    // Whether cancelling stops the work now: a write that replaces a file whole cannot stop halfway.
    bool stoppable() const { return m_stoppable.load(std::memory_order_relaxed); }
    void setStoppable(bool stoppable) { m_stoppable = stoppable; }

    // 0 to 100, or -1 while the work cannot tell.
    int percent() const { return m_percent.load(std::memory_order_relaxed); }
    void setPercent(int percent) { m_percent = percent; }
    // done of total is done in the part of the work that runs from percent from to percent to.
    void setPart(qint64 done, qint64 total, int from = 0, int to = 100)
    {
        if (total > 0)
            setPercent(from + int((to - from) * qBound<qint64>(0, done, total) / total));
    }

private:
    std::atomic<bool> m_cancelled = false;
    std::atomic<bool> m_stoppable = true;
    std::atomic<int> m_percent = -1;
};

// Whether the work given this progress, if any, is to stop.
inline bool isCancelled(const Progress *progress)
{
    return progress && progress->cancelled();
}

} // namespace qm
