// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/form.h"

#include <QSettings>
#include <QTranslator>

#include <optional>

namespace qm::ui {

// Qt's own texts (dialog buttons, the file chooser) in the program's language: Qt's Chinese while the program
// speaks Chinese, Qt's English otherwise. The program's own texts are the host's (Host::translations()).
class QtTexts
{
public:
    QtTexts() = default;
    ~QtTexts();
    QtTexts(const QtTexts &) = delete;
    QtTexts &operator=(const QtTexts &) = delete;

    // Speaks the language from now on.
    void follow(Language language);
    // Reads Qt's own Chinese texts, which a start-up leaves until the first frame is on the screen.
    void loadChinese();

private:
    void install();

    QTranslator m_chinese;
    bool m_loaded = false;
    bool m_installed = false;
    Language m_language = Language::Chinese;
};

// Every open window shows its texts in the language of the moment: Qt sends each one a LanguageChange.
void retranslateWindows();

// The remembered choice; nothing when the user never chose.
std::optional<Language> storedLanguage(const QSettings &settings);
// Saves the choice at once; nothing when it is saved, otherwise the message that says so (saveSetting).
[[nodiscard]] Message storeLanguage(const QSettings &settings, Language language);
// "--lang en" or "--lang zh" (also "--lang=en"); nothing when the arguments do not choose.
std::optional<Language> languageArgument(const QStringList &arguments);
// The language a run starts in: the command line's, else the remembered one, else Chinese. The system's
// language plays no part.
Language startupLanguage(const QStringList &arguments, const QSettings &settings);

} // namespace qm::ui
