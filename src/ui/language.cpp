// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/language.h"

#include "core/messages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace qm::ui {

namespace {

Language current = Language::Chinese;

QTranslator &programTranslator()
{
    static QTranslator translator;
    return translator;
}

QTranslator &qtChineseTranslator()
{
    static QTranslator translator;
    return translator;
}

constexpr char settingsKey[] = "language";

// The translation of a source text in a context, if it has one.
std::optional<Text> lookup(const char *context, const Text &source, const char *disambiguation = nullptr)
{
    if (current != Language::English)
        return std::nullopt;
    const QByteArray key = source.toUtf8();
    const QString found = QCoreApplication::translate(context, key.constData(), disambiguation);
    if (found == source)
        return std::nullopt;
    return found;
}

std::optional<Text> lookupForWindow(QStringView formId, const Text &source, const char *disambiguation = nullptr)
{
    const QByteArray context = formId.toUtf8();
    if (std::optional<Text> own = lookup(context.constData(), source, disambiguation))
        return own;
    return lookup(windowContext, source, disambiguation);
}

} // namespace

Language currentLanguage()
{
    return current;
}

namespace {

bool qtTranslationsLoaded = false;

// The translators of the language of the moment, and only those.
void installTranslators()
{
    QCoreApplication::removeTranslator(&programTranslator());
    QCoreApplication::removeTranslator(&qtChineseTranslator());
    if (current == Language::English)
        QCoreApplication::installTranslator(&programTranslator());
    else if (!qtChineseTranslator().isEmpty())
        QCoreApplication::installTranslator(&qtChineseTranslator());
    // Every open window shows its texts in the new language before the press that chose it returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

} // namespace

void useLanguage(Language language)
{
    static bool programLoaded = false;
    if (language == Language::English && !programLoaded) {
        programLoaded = true;
        if (!programTranslator().load(u":/quillmere/i18n/quillmere_en.qm"_s))
            qWarning("The English translation is missing from the program");
    }
    current = language;
    installTranslators();
}

void loadQtTranslations()
{
    if (qtTranslationsLoaded)
        return;
    qtTranslationsLoaded = true;
    // Qt's own, or (the Windows folder) the file beside the program.
    if (!qtChineseTranslator().load(u"qtbase_zh_CN"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        (void)qtChineseTranslator().load(u"qtbase_zh_CN"_s, QCoreApplication::applicationDirPath());
    if (current == Language::Chinese)
        installTranslators();
}

QString displayText(QStringView formId, const Text &text)
{
    const Text source = toLf(text);
    return lookupForWindow(formId, source).value_or(source);
}

QString displayText(QStringView formId, const Text &text, const Text &english)
{
    if (english.isEmpty())
        return displayText(formId, text);
    return toLf(current == Language::English ? english : text);
}

QString longText(QStringView formId, const Text &text)
{
    return lookupForWindow(formId, toLf(text), tooltipComment).value_or(QString());
}

QString hintText(const Text &text)
{
    return lookup(hintContext, toLf(text)).value_or(QString());
}

QString displayMessage(const Text &text)
{
    if (current != Language::English)
        return toLf(text);
    return messageTranslator().translate(text, [](const Text &source) { return lookup(messageContext, source); }).text;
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

void storeLanguage(QSettings &settings, Language language)
{
    settings.setValue(QLatin1StringView(settingsKey), language == Language::English ? u"en"_s : u"zh"_s);
    settings.sync();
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
