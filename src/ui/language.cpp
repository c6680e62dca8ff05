// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/language.h"

#include "core/files.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace qm::ui {

namespace {

constexpr char settingsKey[] = "language";

} // namespace

QtTexts::~QtTexts()
{
    if (m_installed)
        QCoreApplication::removeTranslator(&m_chinese);
}

void QtTexts::follow(Language language)
{
    m_language = language;
    install();
}

void QtTexts::loadChinese()
{
    if (m_loaded)
        return;
    m_loaded = true;
    // Qt's own, or (the Windows folder) the file beside the program.
    if (!m_chinese.load(u"qtbase_zh_CN"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        (void)m_chinese.load(u"qtbase_zh_CN"_s, QCoreApplication::applicationDirPath());
    install();
}

void QtTexts::install()
{
    const bool wanted = m_language == Language::Chinese && !m_chinese.isEmpty();
    if (wanted == m_installed)
        return;
    m_installed = wanted;
    if (wanted)
        QCoreApplication::installTranslator(&m_chinese);
    else
        QCoreApplication::removeTranslator(&m_chinese);
}

void retranslateWindows()
{
    // Every open window shows its texts in the new language before the press that chose it returns.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(window, &change);
    }
}

std::optional<Language> storedLanguage(const QSettings &settings)
{
    const QString value = settings.value(QLatin1StringView(settingsKey)).toString();
    if (value == u"en")
        return Language::English;
    if (value == u"zh")
        return Language::Chinese;
    return std::nullopt;
}

Message storeLanguage(const QSettings &settings, Language language)
{
    return saveSetting(settings, QLatin1StringView(settingsKey), language == Language::English ? u"en"_s : u"zh"_s);
}

std::optional<Language> languageArgument(const QStringList &arguments)
{
    std::optional<Language> chosen;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString value;
        if (arguments[i] == u"--lang" && i + 1 < arguments.size())
            value = arguments[++i];
        else if (arguments[i].startsWith(u"--lang="))
            value = arguments[i].mid(7);
        else
            continue;
        if (value == u"en")
            chosen = Language::English;
        else if (value == u"zh")
            chosen = Language::Chinese;
    }
    return chosen;
}

Language startupLanguage(const QStringList &arguments, const QSettings &settings)
{
    return languageArgument(arguments).value_or(storedLanguage(settings).value_or(Language::Chinese));
}

} // namespace qm::ui
