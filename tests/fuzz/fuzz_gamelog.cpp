// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the game's script errors from crafttweaker.log on any bytes: it never fails, every error names a
// script below scripts/ with a line that is none or positive, there are no more errors than lines, and the
// same log with CR LF line ends gives the same errors.
#include "fuzz_support.h"

#include "pack/game_log.h"

#include <cstdint>

using namespace qm::pack;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView log(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<GameError> errors = readGameErrors(log);
    FUZZ_CHECK(errors.size() <= log.count('\n') + 1);
    for (const GameError &error : errors) {
        FUZZ_CHECK(error.file.startsWith(u"scripts/") && error.file.endsWith(u".zs"));
        FUZZ_CHECK(error.line >= 0);
        FUZZ_CHECK(!error.message.contains(u'\n'));
    }
    if (!log.contains('\r')) {
        QByteArray crlf = log.toByteArray();
        crlf.replace("\n", "\r\n");
        const QList<GameError> again = readGameErrors(crlf);
        FUZZ_CHECK(again.size() == errors.size());
        for (qsizetype i = 0; i < std::min(again.size(), errors.size()); ++i) {
            FUZZ_CHECK(again[i].file == errors[i].file && again[i].line == errors[i].line
                       && again[i].message == errors[i].message);
        }
    }
    return 0;
}
