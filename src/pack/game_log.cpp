// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack/game_log.h"

#include "ids/byte_lines.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace qm::pack {

namespace {

using Bytes = QByteArrayView;

bool isUpper(char c)
{
    return (c >= 'A' && c <= 'Z') || c == '_';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// "[" + upper-case word + "]" at the start of text: the word's length, or 0.
qsizetype bracketedWord(Bytes text)
{
    if (!text.startsWith('['))
        return 0;
    qsizetype i = 1;
    while (i < text.size() && isUpper(text[i]))
        ++i;
    return i > 1 && i < text.size() && text[i] == ']' ? i - 1 : 0;
}

// "[PHASE][SIDE][LEVEL] message": the level and the message.
bool splitPrefix(Bytes line, Bytes *level, Bytes *message)
{
    const qsizetype phase = bracketedWord(line);
    if (phase == 0)
        return false;
    Bytes rest = line.sliced(phase + 2);
    if (!rest.startsWith("[CLIENT]") && !rest.startsWith("[SERVER]"))
        return false;
    rest = rest.sliced(8);
    const qsizetype word = bracketedWord(rest);
    if (word == 0)
        return false;
    *level = rest.sliced(1, word);
    rest = rest.sliced(word + 2);
    *message = rest.startsWith(' ') ? rest.sliced(1) : rest;
    return true;
}

// "[12:34:56.789][": how CraftTweaker for Minecraft 1.14 and later begins its lines.
bool hasTimePrefix(Bytes line)
{
    static constexpr char shape[] = "[00:00:00.000][";
    if (line.size() < qsizetype(sizeof shape) - 1)
        return false;
    for (qsizetype i = 0; i + 1 < qsizetype(sizeof shape); ++i) {
        if (shape[i] == '0' ? !isDigit(line[i]) : line[i] != shape[i])
            return false;
    }
    return true;
}

// The game names scripts relative to scripts/, with the system's separator.
QString packPath(QStringView name)
{
    QString path = name.toString();
    path.replace(u'\\', u'/');
    return path.startsWith(u"scripts/") ? path : u"scripts/"_s + path;
}

// "[crafttweaker | SIDE_CLIENT]: " or "[gregtech]: " in front of a message: its length, or 0.
qsizetype descriptorLength(QStringView message)
{
    if (!message.startsWith(u'['))
        return 0;
    const qsizetype close = message.indexOf(u']');
    return close > 0 && message.sliced(close).startsWith(u"]: ") ? close + 3 : 0;
}

// The loader that a descriptor names first: "crafttweaker" of "[crafttweaker | SIDE_CLIENT]: ".
QString descriptorLoader(QStringView message)
{
    const qsizetype length = descriptorLength(message);
    if (length == 0)
        return {};
    QStringView inside = message.sliced(1, length - 4);
    const qsizetype bar = inside.indexOf(u'|');
    return (bar < 0 ? inside : inside.first(bar)).trimmed().toString();
}

// A loader's names in one order: "[crafttweaker | recipeevent]" and "[recipeevent | crafttweaker]" are one.
QString loaderKey(QStringView names)
{
    if (names.startsWith(u'[') && names.endsWith(u']'))
        names = names.sliced(1, names.size() - 2);
    QStringList parts;
    for (QStringView part : names.split(u'|'))
        parts.append(part.trimmed().toString());
    parts.sort();
    return parts.join(u'|');
}

// The script a loader's file tag names: "{[0:crafttweaker]: sub\a.zs}" (also without the braces, and with
// " at extra.zip" after the name); text starts at the tag. Empty when it names none.
QString taggedScript(QStringView text)
{
    if (text.startsWith(u'{'))
        text = text.sliced(1);
    if (!text.startsWith(u'['))
        return {};
    const qsizetype close = text.indexOf(u"]: ");
    if (close < 0)
        return {};
    text = text.sliced(close + 3);
    for (qsizetype end = text.indexOf(u".zs"); end >= 0; end = text.indexOf(u".zs", end + 1)) {
        const qsizetype after = end + 3;
        if (after == text.size() || text[after] == u'}' || text[after] == u':' || text[after] == u' ')
            return packPath(text.first(after));
    }
    return {};
}

// "NAME.zs:LINE" at the start of text, followed by one of the separators: the name, the line and where the
// rest begins.
bool namedLine(QStringView text, QString *name, int *line, QStringView *rest)
{
    if (text.startsWith(u'[') || text.startsWith(u'{'))
        return false;
    for (qsizetype end = text.indexOf(u".zs:"); end > 0; end = text.indexOf(u".zs:", end + 1)) {
        if (text.first(end).contains(u": "))
            return false;
        qsizetype digits = end + 4;
        qsizetype i = digits;
        while (i < text.size() && text[i].isDigit() && i - digits < 9)
            ++i;
        if (i == digits)
            continue;
        const QStringView after = text.sliced(i);
        for (const QStringView separator : {QStringView(u" -- "), QStringView(u" > "), QStringView(u": ")}) {
            if (after.startsWith(separator)) {
                *name = packPath(text.first(end + 3));
                *line = text.sliced(digits, i - digits).toInt();
                *rest = after.sliced(separator.size());
                return true;
            }
        }
        return false;
    }
    return false;
}

// The script line of a stack frame "\tat Name.__script__(name.zs:46)", when the frame is the script's.
int frameLine(Bytes frame, const QString &file)
{
    const qsizetype call = frame.indexOf(".__script__(");
    if (!frame.startsWith("\tat ") || call < 0 || !frame.endsWith(')'))
        return 0;
    const QString inside = QString::fromUtf8(frame.sliced(call + 12).chopped(1));
    const qsizetype colon = inside.lastIndexOf(u':');
    if (colon <= 0)
        return 0;
    QString name = inside.first(colon);
    name.replace(u'\\', u'/');
    if (file != u"scripts/" + name && !file.endsWith(u'/' + name))
        return 0;
    bool ok = false;
    const int line = inside.sliced(colon + 1).toInt(&ok);
    return ok && line > 0 ? line : 0;
}

struct Pass
{
    QString loader; // its key
};

struct Logged
{
    GameError error;
    qsizetype pass; // the pass it belongs to, or -1 before the first
};

class Reader
{
public:
    void line(Bytes line)
    {
        if (line.endsWith('\r'))
            line.chop(1);
        Bytes level, message;
        if (!splitPrefix(line, &level, &message)) {
            if (hasTimePrefix(line))
                m_log.newerCraftTweaker = true;
            else
                continuation(line);
            return;
        }
        m_traced = -1;
        if (level == "ERROR" || level == "FATAL")
            error(QString::fromUtf8(message));
        else
            information(QString::fromUtf8(message));
    }

    GameLog take()
    {
        // The last pass of each loader, and the last pass that loaded each script.
        QHash<QString, qsizetype> lastOfLoader;
        for (qsizetype i = 0; i < qsizetype(m_passes.size()); ++i)
            lastOfLoader.insert(m_passes[size_t(i)].loader, i);
        for (const Logged &logged : m_logged) {
            const bool passCounts =
                logged.pass < 0 || lastOfLoader.value(m_passes[size_t(logged.pass)].loader) == logged.pass;
            const auto loadedLast = m_loadedIn.constFind(logged.error.file);
            const bool scriptCounts =
                logged.error.file.isEmpty() || loadedLast == m_loadedIn.cend() || *loadedLast <= logged.pass;
            if (passCounts && scriptCounts)
                m_log.errors.append(logged.error);
        }
        m_logged.clear();
        return std::move(m_log);
    }

private:
    GameLog m_log;
    std::vector<Pass> m_passes;
    qsizetype m_open = -1;                // the pass running, if any
    QHash<QString, qsizetype> m_loadedIn; // each script's last pass
    std::vector<Logged> m_logged;
    qsizetype m_traced = -1; // the error whose stack trace may name its line
    bool m_conflict = false; // the last error was GregTech's recipe conflict

    qsizetype currentPass() const { return m_open >= 0 ? m_open : qsizetype(m_passes.size()) - 1; }

    void startPass(const QString &loader)
    {
        m_passes.push_back({loader});
        m_open = qsizetype(m_passes.size()) - 1;
    }

    void information(const QString &message)
    {
        m_conflict = false;
        static const QString passStart = u"Loading scripts for loader with names "_s;
        if (message.startsWith(passStart)) {
            startPass(loaderKey(QStringView(message).sliced(passStart.size())));
        } else if (message == u"Loading scripts") {
            // An older build: one pass, no loaders named.
            startPass(u"crafttweaker"_s);
        } else if (message.startsWith(u"Completed script loading in: ")) {
            m_open = -1;
        } else if (message.startsWith(u"Skipping loading for loader ") && m_open >= 0
                   && m_open == qsizetype(m_passes.size()) - 1) {
            // A loader asked for again once it has run: that announced no pass, and the one before still counts.
            m_passes.pop_back();
            m_open = -1;
        } else if (const qsizetype length = descriptorLength(message); length > 0) {
            const QStringView rest = QStringView(message).sliced(length);
            if (rest.startsWith(u"Loading Script: ")) {
                // A reload may run a loader's scripts again without announcing a pass.
                if (m_open < 0)
                    startPass(loaderKey(descriptorLoader(message)));
                const QString script = taggedScript(rest.sliced(16));
                if (!script.isEmpty())
                    m_loadedIn.insert(script, m_open);
            }
        }
    }

    void error(const QString &message)
    {
        const QStringView text = QStringView(message).sliced(descriptorLength(message));
        if (text.isEmpty())
            return;
        // GregTech details its conflict in two more error lines.
        if (m_conflict && (text.startsWith(u"Attempted to add Recipe: ") || text.startsWith(u"Which conflicts with: ")))
            return;
        m_conflict = text.startsWith(u"Recipe duplicate or conflict found in RecipeMap ");
        GameError found;
        bool traced = false;
        QStringView rest;
        static const QString parsing = u"Error parsing "_s;
        for (const QStringView start : {QStringView(u"Error executing "), QStringView(u"Error loading "),
                                        QStringView(u"Could not load script ")}) {
            if (text.startsWith(start)) {
                found.file = taggedScript(text.sliced(start.size()));
                traced = !found.file.isEmpty();
                break;
            }
        }
        if (!found.file.isEmpty()) {
            found.message = text.toString();
        } else if (text.startsWith(parsing)
                   && namedLine(text.sliced(parsing.size()), &found.file, &found.line, &rest)) {
            found.message = rest.toString();
        } else if (namedLine(text, &found.file, &found.line, &rest)) {
            found.message = rest.toString();
        } else {
            found.message = message;
        }
        if (found.message.isEmpty())
            found.message = text.toString();
        m_logged.push_back({std::move(found), currentPass()});
        m_traced = traced ? qsizetype(m_logged.size()) - 1 : -1;
    }

    // A line without the prefix: it belongs to the record above. A script's runtime error names its line only
    // in the trace.
    void continuation(Bytes line)
    {
        if (m_traced < 0)
            return;
        GameError &traced = m_logged[size_t(m_traced)].error;
        if (const int at = frameLine(line, traced.file); at > 0) {
            traced.line = at;
            m_traced = -1;
        }
    }
};

} // namespace

GameLog readGameLog(QByteArrayView log)
{
    Reader reader;
    ids::forEachLine(log, [&reader](QByteArrayView line) { reader.line(line); });
    return reader.take();
}

} // namespace qm::pack
