// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/form.h"

#include <QSettings>

#include <optional>

namespace qm::ui {

// The program's texts in the language the user reads. The windows' tables, and every message the program
// builds, are Chinese: that is the source text. English comes from the translation compiled into the
// program from translations/quillmere_en.ts, looked up here and nowhere else; statements, box contents and
// combo-box items never pass through it, so what the program writes is the same in both languages.
//
// Contexts of the translation: "Quillmere" for window texts (captions, labels, buttons, check boxes, file
// chooser titles and filter names), a window's id for a text that needs another translation in that window,
// "Message" for message boxes: whole messages, the patterns they are built from, and their titles, and "Hint"
// for the meaning of an initial box text or combo-box item, shown in the control's tooltip while the text itself
// stays. The disambiguation "tooltip" gives the long form of a shortened translation.
inline constexpr char windowContext[] = "Quillmere";
inline constexpr char messageContext[] = "Message";
// What an untranslated text that statements take (an initial box text, a combo-box item) means.
inline constexpr char hintContext[] = "Hint";
inline constexpr char tooltipComment[] = "tooltip";

Language currentLanguage();
// English: the program's translation and Qt's own English. Chinese: the tables' own texts, and Qt's own Chinese
// texts (dialog buttons, the file chooser) once loadQtTranslations() has read them. Windows that are open follow
// at once: Qt sends them a LanguageChange.
void useLanguage(Language language);
// Reads Qt's own Chinese texts, which a start-up leaves until the first frame is on the screen.
void loadQtTranslations();

// A window text as shown now (LF line breaks): its translation for that window, else the shared one, else the
// text itself.
QString displayText(QStringView formId, const Text &text);
// A text that comes with its own English: that one in English, the text itself in Chinese; without one, as above.
QString displayText(QStringView formId, const Text &text, const Text &english);
// The long form of a translation shortened to fit its control, for the control's tooltip; empty if none.
QString longText(QStringView formId, const Text &text);
// In English, what an untranslated box text or combo-box item means; empty in Chinese and where none is known.
QString hintText(const Text &text);
// A message or message-box title as shown now.
QString displayMessage(const Text &text);

// The remembered choice; nothing when the user never chose.
std::optional<Language> storedLanguage(const QSettings &settings);
void storeLanguage(QSettings &settings, Language language);
// "--lang en" or "--lang zh" (also "--lang=en"); nothing when the arguments do not choose.
std::optional<Language> languageArgument(const QStringList &arguments);
// The language a run starts in: the command line's, else the remembered one, else Chinese. The system's
// language plays no part.
Language startupLanguage(const QStringList &arguments, const QSettings &settings);

} // namespace qm::ui
