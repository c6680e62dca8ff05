// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "message/message.h"

#include <QTranslator>

#include <memory>
#include <optional>

namespace qm {

// The program's English, compiled into it from translations/quillmere_en.ts: the windows' texts and the
// messages. One is loaded by whatever shows text in English (the desktop, a command line run in English) and
// lives as long as it does.
//
// Contexts: "Quillmere" for window texts (captions, labels, buttons, check boxes, file chooser titles and
// filter names), a window's id for a text that needs another translation in that window, "Message" for
// messages (their Chinese patterns, as chinese.cpp words them), and "Hint" for the meaning of an initial box
// text or combo-box item, shown in the control's tooltip while the text itself stays. The disambiguation
// "tooltip" gives the long form of a shortened translation.
class EnglishTranslation final : public Wording
{
public:
    static constexpr char windowContext[] = "Quillmere";
    static constexpr char messageContext[] = "Message";
    static constexpr char hintContext[] = "Hint";
    static constexpr char tooltipComment[] = "tooltip";

    EnglishTranslation();
    EnglishTranslation(const EnglishTranslation &) = delete;
    EnglishTranslation &operator=(const EnglishTranslation &) = delete;

    // Whether the translation was found in the program.
    bool isLoaded() const { return m_loaded; }
    // The source's translation in the context, if it has one.
    std::optional<QString> translate(const char *context, const QString &source,
                                     const char *disambiguation = nullptr) const;

    // A message's English pattern; the Chinese one where the translation has none.
    QString pattern(Msg id) const override;

private:
    QTranslator m_translator;
    bool m_loaded = false;
};

// The language a desktop or a command line speaks, and its words for the windows' texts and the messages.
// Chinese needs nothing; English is read from the program the first time it is spoken.
class Translations
{
public:
    Translations() = default;
    explicit Translations(Language language)
        : m_language(language)
    {}

    Language language() const { return m_language; }
    void use(Language language) { m_language = language; }

    const Wording &wording() const;
    // The message in the language of the moment, LF line breaks.
    QString text(const Message &message) const;
    // A window text as shown now (LF line breaks): its translation for that window, else the shared one, else
    // the text itself.
    QString windowText(QStringView formId, const QString &text) const;
    // A text that comes with its own English (from the method catalog): that one in English, the text itself in
    // Chinese; without one, as above.
    QString windowText(QStringView formId, const QString &text, const QString &english) const;
    // The long form of a translation shortened to fit its control, for the control's tooltip; empty if none.
    QString longText(QStringView formId, const QString &text) const;
    // In English, what an untranslated box text or combo-box item means; empty in Chinese and where none is known.
    QString hintText(const QString &text) const;

private:
    const EnglishTranslation *english() const;
    std::optional<QString> lookupForWindow(QStringView formId, const QString &source,
                                           const char *disambiguation = nullptr) const;

    Language m_language = Language::Chinese;
    mutable std::unique_ptr<EnglishTranslation> m_english;
};

// LF line breaks, as texts are shown and translated.
QString withLf(const QString &text);

} // namespace qm
