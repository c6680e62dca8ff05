// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "message/message_id.h"

#include <QList>
#include <QString>

#include <memory>
#include <type_traits>

namespace qm {

// The languages the program speaks: Chinese, as its tables and messages are written, or English.
enum class Language { Chinese, English };

class Message;

// What a message's pattern leaves open: a text that is never translated (a path, an ID, a number, the system's
// own words, a line of a file), or a message of its own, put into words with the one it stands in.
class MessageArgument
{
public:
    MessageArgument(const QString &text);
    template <typename Number, std::enable_if_t<std::is_integral_v<Number>, bool> = true>
    MessageArgument(Number number)
        : MessageArgument(QString::number(qint64(number)))
    {}
    MessageArgument(const Message &message);

    // The message, if the argument is one.
    const Message *message() const { return m_message.get(); }
    const QString &text() const { return m_text; }

    bool operator==(const MessageArgument &other) const;

private:
    QString m_text;
    std::shared_ptr<const Message> m_message;
};

class Wording;

// Something the program says: what it says (the id of its pattern) and what the pattern leaves open. It is put
// into words where it is shown, in the language of the moment; file names, IDs and numbers stay as they are.
class Message
{
public:
    // Says nothing.
    Message() = default;
    Message(Msg id, QList<MessageArgument> arguments = {});

    // A text the program does not word itself (the system's own reason, a file's name, a line of a script): the
    // same in every language.
    static Message verbatim(const QString &text);
    // The parts one below the other, in order; an empty part is left out.
    static Message lines(const QList<Message> &parts);

    Msg id() const { return m_id; }
    const QList<MessageArgument> &arguments() const { return m_arguments; }
    bool isEmpty() const { return m_id == Msg::None; }

    // The message in words: the pattern as the wording gives it, each %1 to %9 its argument, LF line breaks.
    QString text(const Wording &wording) const;
    // In Chinese, the program's own wording.
    QString chinese() const;

    bool operator==(const Message &other) const = default;

private:
    Msg m_id = Msg::None;
    QList<MessageArgument> m_arguments;
};

// How one language words the program's messages.
class Wording
{
public:
    virtual ~Wording();
    // The pattern of a message, %1 to %9 standing for its arguments, LF line breaks.
    virtual QString pattern(Msg id) const = 0;
};

// Chinese: the words the program is written in.
const Wording &chineseWording();
// A message's Chinese pattern, as chinese.cpp writes it.
QString chinesePattern(Msg id);

} // namespace qm
