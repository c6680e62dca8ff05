// SPDX-License-Identifier: GPL-3.0-or-later
#include "message/translation.h"

using namespace Qt::StringLiterals;

namespace qm {

EnglishTranslation::EnglishTranslation()
    : m_loaded(m_translator.load(u":/quillmere/i18n/quillmere_en.qm"_s))
{}

std::optional<QString> EnglishTranslation::translate(const char *context, const QString &source,
                                                     const char *disambiguation) const
{
    if (!m_loaded || source.isEmpty())
        return std::nullopt;
    const QByteArray key = source.toUtf8();
    const QString found = m_translator.translate(context, key.constData(), disambiguation);
    if (found.isEmpty())
        return std::nullopt;
    return found;
}

QString EnglishTranslation::pattern(Msg id) const
{
    const QString chinese = chinesePattern(id);
    return translate(messageContext, chinese).value_or(chinese);
}

QString withLf(const QString &text)
{
    QString lines = text;
    lines.replace(u"\r\n"_s, u"\n"_s);
    return lines;
}

const EnglishTranslation *Translations::english() const
{
    if (m_language != Language::English)
        return nullptr;
    if (!m_english) {
        m_english = std::make_unique<EnglishTranslation>();
        if (!m_english->isLoaded())
            qWarning("The English translation is missing from the program");
    }
    return m_english.get();
}

const Wording &Translations::wording() const
{
    if (const EnglishTranslation *english = this->english())
        return *english;
    return chineseWording();
}

QString Translations::text(const Message &message) const
{
    return message.text(wording());
}

std::optional<QString> Translations::lookupForWindow(QStringView formId, const QString &source,
                                                     const char *disambiguation) const
{
    const EnglishTranslation *english = this->english();
    if (!english)
        return std::nullopt;
    const QByteArray context = formId.toUtf8();
    if (!context.isEmpty()) {
        if (std::optional<QString> own = english->translate(context.constData(), source, disambiguation))
            return own;
    }
    return english->translate(EnglishTranslation::windowContext, source, disambiguation);
}

QString Translations::windowText(QStringView formId, const QString &text) const
{
    const QString source = withLf(text);
    return lookupForWindow(formId, source).value_or(source);
}

QString Translations::windowText(QStringView formId, const QString &text, const QString &english) const
{
    if (english.isEmpty())
        return windowText(formId, text);
    return withLf(m_language == Language::English ? english : text);
}

QString Translations::longText(QStringView formId, const QString &text) const
{
    return lookupForWindow(formId, withLf(text), EnglishTranslation::tooltipComment).value_or(QString());
}

QString Translations::hintText(const QString &text) const
{
    const EnglishTranslation *english = this->english();
    if (!english)
        return {};
    return english->translate(EnglishTranslation::hintContext, withLf(text)).value_or(QString());
}

} // namespace qm
