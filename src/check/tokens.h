// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/check.h"

#include <QByteArrayView>
#include <QList>

// The tokens of a script as the game's reader scans them, for a reader of its structure (which statement stands
// where, what it calls): the same scanner as the check's, so that both agree on every character.
namespace qm::check {

struct ScriptToken
{
    enum class Type : unsigned char {
        Name,    // an identifier: recipes, addShaped, to
        Keyword, // a word of the language: import, as, var, val, global, static, function, for, in, has, if …
        Integer, // 12, -3, 0x1F, 5L
        Decimal, // 1.5, 2.0f
        String,  // "…" or '…', its quotes included; ZenUtils' `…`
        Symbol,  // an operator or a bracket: ( ) [ ] { } < > . , ; = * += == …
        Error,   // what the game cannot scan: a stray character, an unclosed string or comment
        End,     // after the last token
    };
    Type type = Type::End;
    qsizetype begin = 0; // the token's bytes
    qsizetype size = 0;
    int line = 1; // 1-based, a new line at each LF
};

// Every token of the script in order, read by the dialect's rules, the last one End. Blanks, comments and
// preprocessor lines are none; a byte-order mark is skipped. After an Error token the scan goes on with the next
// character, as the check's does.
QList<ScriptToken> scriptTokens(QByteArrayView bytes, Dialect dialect = Dialect::CraftTweaker);

} // namespace qm::check

Q_DECLARE_TYPEINFO(qm::check::ScriptToken, Q_PRIMITIVE_TYPE);
