// SPDX-License-Identifier: GPL-3.0-or-later
// Reading what the game said in crafttweaker.log on any bytes: it never fails, every error names a script below
// scripts/ (or none) with a line that is none or positive, there are no more errors than lines, and the same
// log with CR LF line ends says the same.
#include "fuzz_support.h"

#include "pack/game_log.h"

#include <cstdint>

using namespace qm::pack;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const GameLog log = readGameLog(bytes);
    FUZZ_CHECK(log.errors.size() <= bytes.count('\n') + 1);
    for (const GameError &error : log.errors) {
        FUZZ_CHECK(error.file.isEmpty() || (error.file.startsWith(u"scripts/") && error.file.endsWith(u".zs")));
        FUZZ_CHECK(error.line >= 0);
        FUZZ_CHECK(error.file.isEmpty() ? error.line == 0 : true);
        FUZZ_CHECK(!error.message.isEmpty() && !error.message.contains(u'\n'));
    }
    if (!bytes.contains('\r')) {
        QByteArray crlf = bytes.toByteArray();
        crlf.replace("\n", "\r\n");
        const GameLog again = readGameLog(crlf);
        FUZZ_CHECK(again.errors == log.errors);
        FUZZ_CHECK(again.newerCraftTweaker == log.newerCraftTweaker);
    }
    return 0;
}
