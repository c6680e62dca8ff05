// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the benchmarks: timing a step, and the median of a set of timings.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>

#include <algorithm>

namespace qm::bench {

// Milliseconds for the step and, with events, everything it queued (layout, painting).
template <typename Step>
double timed(Step step, bool withEvents = true)
{
    QElapsedTimer timer;
    timer.start();
    step();
    if (withEvents) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

inline double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

} // namespace qm::bench
