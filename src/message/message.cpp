// SPDX-License-Identifier: GPL-3.0-or-later
#include "message/message.h"

using namespace Qt::StringLiterals;

namespace qm {

MessageArgument::MessageArgument(const QString &text)
    : m_text(text)
{}

MessageArgument::MessageArgument(const Message &message)
    : m_message(std::make_shared<const Message>(message))
{}

bool MessageArgument::operator==(const MessageArgument &other) const
{
    if (bool(m_message) != bool(other.m_message))
        return false;
    return m_message ? *m_message == *other.m_message : m_text == other.m_text;
}

Message::Message(Msg id, QList<MessageArgument> arguments)
    : m_id(id)
    , m_arguments(std::move(arguments))
{}

Message Message::verbatim(const QString &text)
{
    return Message(Msg::Verbatim, {text});
}

Message Message::lines(const QList<Message> &parts)
{
    Message joined;
    for (const Message &part : parts) {
        if (part.isEmpty())
            continue;
        joined = joined.isEmpty() ? part : Message(Msg::Lines, {joined, part});
    }
    return joined;
}

QString Message::text(const Wording &wording) const
{
    if (m_id == Msg::None)
        return {};
    const QString pattern = wording.pattern(m_id);
    // Each placeholder takes its argument in one pass: an argument that holds "%2" stays as it is.
    QString filled;
    filled.reserve(pattern.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'%' && i + 1 < pattern.size() && pattern[i + 1] >= u'1' && pattern[i + 1] <= u'9') {
            const qsizetype index = pattern[++i].unicode() - u'1';
            if (index < m_arguments.size()) {
                const MessageArgument &argument = m_arguments[index];
                filled += argument.message() ? argument.message()->text(wording) : argument.text();
            }
            continue;
        }
        filled += c;
    }
    return filled;
}

QString Message::chinese() const
{
    return text(chineseWording());
}

Wording::~Wording() = default;

namespace {

class ChineseWording final : public Wording
{
public:
    QString pattern(Msg id) const override { return chinesePattern(id); }
};

} // namespace

const Wording &chineseWording()
{
    static const ChineseWording wording;
    return wording;
}

} // namespace qm
