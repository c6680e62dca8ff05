// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "message/message.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

// "Will the game load this?": a syntax check of CraftTweaker scripts (ZenScript as the 1.12 game reads it)
// and of the fusion-recipe document, on the bytes as they are written to disk.
namespace qm::check {

enum class Kind {
    ByteOrderMark,       // the file starts with EF BB BF
    InvalidUtf8,         // bytes that are not UTF-8
    GarbledText,         // the same inside a comment or a string: the game loads the file, the text shows garbled
    InvalidCharacter,    // detail: the character
    UnterminatedString,  //
    InvalidEscape,       // detail: the escape as written
    UnterminatedComment, //
    InvalidNumber,       // detail: the number as written
    Expected,            // detail: what should stand here (";", "identifier", "value", ...)
    Unexpected,          // detail: the token found
    UnexpectedEnd,       // the text ends inside a statement
    EmptyBracket,        // <>
    BracketWithoutName,  // detail: the bracket, e.g. <gas:>
    BracketAcrossLines,  // <minecraft:stone⏎minecraft:dirt>: lines pasted into one ID box
    TooDeep,             // nesting beyond what the checker follows
    // Fusion document
    NotAnArray,  // the document is not an array
    NotAnObject, // detail: the 1-based number of the element
    Count        // not a kind: how many there are
};

// The likely cause, where it is one of the forms this program writes from its boxes.
enum class Cause {
    None,
    EmptyBox,        // ",)" "(," ",," "= ;": a box left empty
    EmptyQuantity,   // "*," "*)" "*]": the quantity box left empty
    Placeholder,     // "必填" still in a box
    EmptyId,         // <>: the ID box left empty
    EmptyName,       // <gas:> <liquid:>: the name box left empty
    ImportSemicolon, // an import line without its ";"
    EscapedBrackets, // &lt; &gt; written instead of < >
    Count            // not a cause: how many there are
};

struct Problem
{
    int line = 1;   // 1-based
    int column = 1; // 1-based, in UTF-16 units as the game counts them
    Kind kind = Kind::Unexpected;
    QString detail;
    Cause cause = Cause::None;
};

// The rules a script is read by: CraftTweaker's own, or those of ZenUtils, a mod that widens its language.
enum class Dialect { CraftTweaker, ZenUtils };

// Whether the game loads the file all the same: a warning, no fault that stops it.
inline bool isWarning(const Problem &problem)
{
    return problem.kind == Kind::GarbledText;
}

// Every problem of a script, in order. A script the game's parser accepts gives none; for one it
// rejects, the first problem stands where the game reports its error. Later problems come from
// resuming at the next statement, so that one fault does not hide the others.
QList<Problem> checkScript(QByteArrayView bytes, Dialect dialect = Dialect::CraftTweaker);

// One expression, as one argument of a call: a problem for anything that is not one whole expression (an empty
// text, a statement, a second expression after the first).
QList<Problem> checkExpression(QByteArrayView bytes);

// The fusion document: one array of objects, read leniently; whatever follows the array is ignored.
QList<Problem> checkFusionDocument(QByteArrayView bytes);

// What the problem is, with its likely cause when there is one and it is asked for: the cause speaks of the boxes
// of this program's windows, which a script written by hand has not been through.
Message describe(const Problem &problem, bool withCause = true);

} // namespace qm::check
