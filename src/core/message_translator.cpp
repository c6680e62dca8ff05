// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/message_translator.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qm {

namespace {

const QRegularExpression placeholder(u"%([1-9])"_s);

} // namespace

bool hasChinese(QStringView text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x4E00 && u <= 0x9FFF) || (u >= 0x3400 && u <= 0x4DBF) || (u >= 0xF900 && u <= 0xFAFF)
            || (u >= 0x3000 && u <= 0x303F) || (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

MessageTranslator::MessageTranslator(const QStringList &patterns)
{
    for (const Text &source : patterns) {
        Pattern pattern;
        pattern.source = source;
        Text expression = u"\\A"_s;
        qsizetype from = 0;
        for (auto it = placeholder.globalMatch(source); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            const Text literal = source.mid(from, match.capturedStart() - from);
            expression += QRegularExpression::escape(literal) + u"(.*?)"_s;
            pattern.literal += literal.size();
            pattern.arguments.append(match.captured(1).toInt());
            from = match.capturedEnd();
        }
        if (pattern.arguments.isEmpty()) {
            m_exact.append(source);
            continue;
        }
        const Text tail = source.mid(from);
        pattern.literal += tail.size();
        expression += QRegularExpression::escape(tail) + u"\\z"_s;
        pattern.expression = QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption);
        m_patterns.append(pattern);
    }
    std::stable_sort(m_patterns.begin(), m_patterns.end(),
                     [](const Pattern &a, const Pattern &b) { return a.literal > b.literal; });
}

Text MessageTranslator::fill(const Pattern &pattern, const QRegularExpressionMatch &match,
                             const TranslationLookup &lookup, bool *sure) const
{
    const Text target = lookup(pattern.source).value_or(pattern.source);
    QList<Text> arguments(10);
    *sure = true;
    for (qsizetype i = 0; i < pattern.arguments.size(); ++i) {
        const Text argument = match.captured(int(i) + 1);
        const std::optional<Match> inner = argument.isEmpty() ? std::nullopt : translateWhole(argument, lookup);
        if (hasChinese(argument) && !(inner && inner->sure))
            *sure = false;
        arguments[pattern.arguments[i]] = inner ? inner->text : argument;
    }
    // Each placeholder of the translation takes its argument in one pass: an argument holding "%2" stays as it is.
    Text filled;
    qsizetype from = 0;
    for (auto it = placeholder.globalMatch(target); it.hasNext();) {
        const QRegularExpressionMatch at = it.next();
        filled += target.mid(from, at.capturedStart() - from) + arguments[at.captured(1).toInt()];
        from = at.capturedEnd();
    }
    return filled + target.mid(from);
}

std::optional<MessageTranslator::Match> MessageTranslator::translateWhole(const Text &text,
                                                                          const TranslationLookup &lookup) const
{
    if (m_exact.contains(text))
        return Match{lookup(text).value_or(text), true};
    std::optional<Match> unsure;
    for (const Pattern &pattern : m_patterns) {
        if (pattern.literal > text.size())
            continue;
        const QRegularExpressionMatch match = pattern.expression.match(text);
        if (!match.hasMatch())
            continue;
        bool sure = false;
        Text filled = fill(pattern, match, lookup, &sure);
        if (sure)
            return Match{filled, true};
        if (!unsure)
            unsure = Match{std::move(filled), false};
    }
    return unsure;
}

MessageTranslator::Result MessageTranslator::translate(const Text &text, const TranslationLookup &lookup) const
{
    const Text lines = toLf(text);
    const std::optional<Match> whole = translateWhole(lines, lookup);
    if (whole && whole->sure)
        return {whole->text, true};
    // A message of several lines may be built line by line, as a report is: a sure reading of every line
    // beats an unsure one of the whole.
    if (lines.contains(u'\n')) {
        Result byLine{{}, true};
        bool sure = true;
        const QStringList parts = lines.split(u'\n');
        for (qsizetype i = 0; i < parts.size(); ++i) {
            const std::optional<Match> line = translateWhole(parts[i], lookup);
            if (hasChinese(parts[i]) && !line)
                byLine.known = false;
            if (hasChinese(parts[i]) && !(line && line->sure))
                sure = false;
            byLine.text += (i > 0 ? u"\n"_s : Text()) + (line ? line->text : parts[i]);
        }
        if (sure || !whole)
            return byLine;
    }
    if (whole)
        return {whole->text, true};
    return {lines, !hasChinese(lines)};
}

bool MessageTranslator::isKnown(const Text &text) const
{
    return translate(text, [](const Text &) { return std::nullopt; }).known;
}

} // namespace qm
