// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes, as a script (by CraftTweaker's rules and by ZenUtils') and as a fusion document: the check must end, must
// not crash, and must always give a verdict whose positions lie inside the text.
#include "check/check.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void verify(const QList<qm::check::Problem> &problems, qsizetype size)
{
    for (const qm::check::Problem &problem : problems) {
        // A position is at most one past the last character; lines and columns start at 1.
        if (problem.line < 1 || problem.column < 1 || problem.line > size + 1 || problem.column > size + 2)
            std::abort();
        if (qm::check::describe(problem).chinese().isEmpty())
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    verify(qm::check::checkScript(bytes), bytes.size());
    verify(qm::check::checkScript(bytes, qm::check::Dialect::ZenUtils), bytes.size());
    verify(qm::check::checkFusionDocument(bytes), bytes.size());
    return 0;
}
