// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes, as a script whose statements are read back (by CraftTweaker's rules and by ZenUtils'): the reader must
// end and not crash; every statement and argument it gives lies inside the bytes; every statement of the catalog's
// methods it finds opens in its form, which writes something the game reads or says why it cannot.
#include "check/check.h"
#include "statements/catalog_match.h"
#include "statements/form_filling.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void inside(const qm::statements::Expression &expression, qsizetype size)
{
    if (expression.begin < -1 || expression.end > size || expression.begin > expression.end)
        std::abort();
}

void verify(QByteArrayView bytes, qm::check::Dialect dialect)
{
    const qm::statements::Script script = qm::statements::readScript(bytes, {}, dialect);
    for (const qm::statements::Statement &statement : script.statements) {
        if (statement.begin < 0 || statement.end > bytes.size() || statement.begin >= statement.end)
            std::abort();
        if (statement.chain.receiver)
            inside(*statement.chain.receiver, bytes.size());
        for (const qm::statements::Link &link : statement.chain.links) {
            for (const qm::statements::Expression &argument : link.arguments)
                inside(argument, bytes.size());
        }
    }
    const qm::statements::Matcher &matcher = qm::statements::builtinMatcher();
    for (const qm::statements::Found &found : matcher.find(script)) {
        const std::optional<qm::statements::Filling> filling = qm::statements::fillingOf(found, matcher);
        if (!filling)
            continue;
        const qm::methods::Written written = qm::statements::writtenBy(*filling);
        if (!written.error && written.text.isEmpty())
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    verify(bytes, qm::check::Dialect::CraftTweaker);
    verify(bytes, qm::check::Dialect::ZenUtils);
    return 0;
}
