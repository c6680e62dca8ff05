// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/check_report.h"

#include <algorithm>

namespace qm {

namespace {

// A problem names what it found as written: a line of a hundred thousand digits is shown by its start.
check::Problem shortened(check::Problem problem)
{
    constexpr qsizetype longest = 60;
    if (problem.detail.size() > longest)
        problem.detail = problem.detail.left(longest - 1) + u'…';
    return problem;
}

// How many problems the tooltip under a box lists; the rest are only counted.
constexpr qsizetype listedInTooltip = 20;

} // namespace

QList<check::Problem> checkAsWritten(const Text &text, bool fusionDocument)
{
    if (!fusionDocument)
        return check::checkScript(textToBytes(text));
    // Whatever follows the array is never read: a document closed already stays as it is.
    return check::checkFusionDocument(textToBytes(text + u']'));
}

Message problemShort(const check::Problem &problem)
{
    return check::describe(shortened(problem));
}

Message problemAt(const check::Problem &problem)
{
    return Message(Msg::ProblemAtLineColumn, {problem.line, problem.column, problemShort(problem)});
}

Message problemLines(const QList<check::Problem> &problems, qsizetype limit)
{
    QList<Message> lines;
    const qsizetype end = std::min(problems.size(), limit);
    for (qsizetype i = 0; i < end; ++i)
        lines.append(problemAt(problems[i]));
    if (problems.size() > end)
        lines.append(Message(Msg::MoreProblems, {problems.size() - end}));
    return Message::lines(lines);
}

CheckStrip checkStrip(const Text &text, const QList<check::Problem> &problems, bool fusionDocument)
{
    if (text.trimmed().isEmpty())
        return {};
    if (problems.isEmpty())
        return {Message(fusionDocument ? Msg::LiveFusionClean : Msg::LiveScriptClean), {}, true};
    const Message first = problemAt(problems.first());
    const Message line = problems.size() == 1 ? first : Message(Msg::LiveProblemCount, {first, problems.size()});
    return {line, problemLines(problems, listedInTooltip), false};
}

} // namespace qm
