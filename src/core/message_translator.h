// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/text.h"

#include <QList>
#include <QRegularExpression>

#include <functional>
#include <optional>

namespace qm {

// A source text's translation, or nothing when it has none.
using TranslationLookup = std::function<std::optional<Text>(const Text &source)>;

// Shows messages that the program builds from patterns ("写入失败，文件没有保存：\n%1\n原因：%2") in another
// language: the pattern is looked up, and so is each argument that is itself a known message.
class MessageTranslator
{
public:
    // Patterns with LF line breaks; %1 to %9 stand for their arguments.
    explicit MessageTranslator(const QStringList &patterns);

    struct Result
    {
        Text text;
        // Whether every part of the text came from a known pattern (an argument may be anything).
        bool known = false;
    };
    // The whole text, if a pattern matches it; else line by line. A pattern whose arguments all are known or
    // hold no Chinese wins over one that matches with more literal characters only by taking Chinese
    // arguments it cannot read; among equals the one with more literal characters wins.
    Result translate(const Text &text, const TranslationLookup &lookup) const;

    // Whether a message would be shown translated, its arguments aside.
    bool isKnown(const Text &text) const;

private:
    struct Pattern
    {
        Text source;
        QRegularExpression expression;
        QList<int> arguments; // the number of each capture, in order
        qsizetype literal = 0;
    };
    struct Match
    {
        Text text;
        // No argument that holds Chinese was left unread.
        bool sure = false;
    };
    // The best reading of the whole text as one message: a sure one if there is one.
    std::optional<Match> translateWhole(const Text &text, const TranslationLookup &lookup) const;
    Text fill(const Pattern &pattern, const QRegularExpressionMatch &match, const TranslationLookup &lookup,
              bool *sure) const;

    QList<Text> m_exact;
    QList<Pattern> m_patterns; // most literal characters first
};

// Whether the text holds a Chinese character or a full-width punctuation mark.
bool hasChinese(QStringView text);

} // namespace qm
