// SPDX-License-Identifier: GPL-3.0-or-later
// What each problem says: the message of its kind, the missing piece where a word says it better than the token,
// and the likely cause.
#include "check/check.h"

#include <iterator>

namespace qm::check {

namespace {

// One message per kind, per cause: each table has a row for every enumerator, in order, or it does not compile.
struct KindMessage
{
    Kind kind;
    Msg message;
};

constexpr KindMessage kindMessages[] = {
    {Kind::ByteOrderMark, Msg::CheckByteOrderMark},
    {Kind::InvalidUtf8, Msg::CheckInvalidUtf8},
    {Kind::GarbledText, Msg::CheckGarbledText},
    {Kind::InvalidCharacter, Msg::CheckInvalidCharacter},
    {Kind::UnterminatedString, Msg::CheckUnterminatedString},
    {Kind::InvalidEscape, Msg::CheckInvalidEscape},
    {Kind::UnterminatedComment, Msg::CheckUnterminatedComment},
    {Kind::InvalidNumber, Msg::CheckInvalidNumber},
    {Kind::Expected, Msg::CheckExpected},
    {Kind::Unexpected, Msg::CheckUnexpected},
    {Kind::UnexpectedEnd, Msg::CheckUnexpectedEnd},
    {Kind::EmptyBracket, Msg::CheckEmptyBracket},
    {Kind::BracketWithoutName, Msg::CheckBracketWithoutName},
    {Kind::BracketAcrossLines, Msg::CheckBracketAcrossLines},
    {Kind::TooDeep, Msg::CheckTooDeep},
    {Kind::NotAnArray, Msg::CheckNotAnArray},
    {Kind::NotAnObject, Msg::CheckNotAnObject},
};

struct CauseMessage
{
    Cause cause;
    Msg message;
};

constexpr CauseMessage causeMessages[] = {
    {Cause::None, Msg::None},
    {Cause::EmptyBox, Msg::CauseEmptyBox},
    {Cause::EmptyQuantity, Msg::CauseEmptyQuantity},
    {Cause::Placeholder, Msg::CausePlaceholder},
    {Cause::EmptyId, Msg::CauseEmptyId},
    {Cause::EmptyName, Msg::CauseEmptyName},
    {Cause::ImportSemicolon, Msg::CauseImportSemicolon},
    {Cause::EscapedBrackets, Msg::CauseEscapedBrackets},
};

// Whether the table has one row for each value of its enum, in the enum's order: key is the row's field that names
// its value.
template <typename Row, size_t rows, typename Enum>
constexpr bool oneRowEach(const Row (&table)[rows], Enum count, Enum Row::*key)
{
    if (rows != size_t(count))
        return false;
    for (size_t i = 0; i < rows; ++i) {
        if (size_t(table[i].*key) != i)
            return false;
    }
    return true;
}

static_assert(oneRowEach(kindMessages, Kind::Count, &KindMessage::kind), "kindMessages: one row per Kind, in order");
static_assert(oneRowEach(causeMessages, Cause::Count, &CauseMessage::cause),
              "causeMessages: one row per Cause, in order");

// What is missing, where a word says it better than the token.
struct Missing
{
    const char16_t *what;
    Msg message;
};

constexpr Missing missingWords[] = {
    {u"identifier", Msg::CheckExpectedName},       {u"integer", Msg::CheckExpectedInteger},
    {u"value", Msg::CheckExpectedValue},           {u"name", Msg::CheckExpectedKey},
    {u"] or ,", Msg::CheckExpectedBracketOrComma}, {u"} or ,", Msg::CheckExpectedBraceOrComma},
    {u", or ]", Msg::CheckExpectedCommaOrBracket}, {u", or }", Msg::CheckExpectedCommaOrBrace},
};

Message problemMessage(const Problem &problem)
{
    if (problem.kind == Kind::Expected) {
        for (const Missing &missing : missingWords) {
            if (problem.detail == QStringView(missing.what))
                return missing.message;
        }
    }
    const Msg message = kindMessages[size_t(problem.kind)].message;
    return problem.detail.isEmpty() ? Message(message) : Message(message, {problem.detail});
}

} // namespace

Message describe(const Problem &problem, bool withCause)
{
    const Message what = problemMessage(problem);
    const Msg cause = causeMessages[size_t(problem.cause)].message;
    return cause == Msg::None || !withCause ? what : Message(Msg::CheckWithCause, {what, Message(cause)});
}

} // namespace qm::check
