// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the benchmarks: timing a step, and the median of a set of timings.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QTimer>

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

// Milliseconds for the step under a running event loop, and the longest time in them that the loop went without
// handling events: a window that stops painting while it works shows as a long stall.
struct Watched
{
    double elapsed = 0;
    double longestStall = 0;
};
template <typename Step>
Watched watched(Step step)
{
    QElapsedTimer sinceLast;
    Watched result;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        result.longestStall = std::max(result.longestStall, double(sinceLast.nsecsElapsed()) / 1e6);
        sinceLast.restart();
    });
    ticks.start(1);
    sinceLast.start();
    result.elapsed = timed(step);
    ticks.stop();
    return result;
}

inline double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

} // namespace qm::bench
