// SPDX-License-Identifier: GPL-3.0-or-later
#include "crafttweaker_log.h"

namespace qm::ids {

namespace {

using Line = QByteArrayView;

QString utf8(Line bytes)
{
    return QString::fromUtf8(bytes);
}

bool isUpperOrUnderscore(char c)
{
    return (c >= 'A' && c <= 'Z') || c == '_';
}

// "[INITIALIZATION][CLIENT][INFO] Loading scripts": what CraftTweaker logs about itself.
bool isStatusLine(Line line)
{
    if (!line.startsWith('['))
        return false;
    qsizetype i = 1;
    while (i < line.size() && isUpperOrUnderscore(line[i]))
        ++i;
    if (i == 1 || i >= line.size() || line[i] != ']')
        return false;
    Line rest = line.sliced(i + 1);
    if (!rest.startsWith("[CLIENT]") && !rest.startsWith("[SERVER]"))
        return false;
    rest = rest.sliced(8);
    return rest.startsWith("[INFO] ") || rest.startsWith("[WARNING] ") || rest.startsWith("[ERROR] ");
}

// "<prefix...>" at the start of the line: the text between the prefix and the first '>', and what follows.
bool bracketed(Line line, Line prefix, Line *inside, Line *after)
{
    if (!line.startsWith(prefix))
        return false;
    const qsizetype close = line.indexOf('>', prefix.size());
    if (close <= prefix.size())
        return false;
    *inside = line.sliced(prefix.size(), close - prefix.size());
    if (inside->contains('<'))
        return false;
    *after = line.sliced(close + 1);
    return true;
}

// "<kind:name>" optionally followed by ", display name".
bool namedBracket(Line line, Line prefix, QString *id, QString *name)
{
    Line inside, after;
    if (!bracketed(line, prefix, &inside, &after))
        return false;
    if (!after.isEmpty() && !after.startsWith(", "))
        return false;
    *id = utf8(inside);
    *name = after.isEmpty() ? QString() : utf8(after.sliced(2));
    return true;
}

bool isDigits(Line text)
{
    if (text.isEmpty())
        return false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// "modid:name" or "modid:name:meta" as an item bracket holds it; meta 0 is the item itself.
bool itemId(Line inside, QString *id)
{
    const qsizetype first = inside.indexOf(':');
    if (first <= 0)
        return false;
    const qsizetype second = inside.indexOf(':', first + 1);
    const Line path = inside.sliced(first + 1, (second < 0 ? inside.size() : second) - first - 1);
    if (path.isEmpty())
        return false;
    if (second < 0) {
        *id = utf8(inside);
        return true;
    }
    const Line meta = inside.sliced(second + 1);
    if (!isDigits(meta))
        return false;
    *id = utf8(meta == "0" ? inside.first(second) : inside);
    return true;
}

// Field number index of a comma-separated row whose fields are quoted, with doubled quotes inside;
// fields before it are skipped without being copied.
QByteArray csvField(Line row, int index)
{
    qsizetype i = 0;
    for (int field = 0; i <= row.size(); ++field) {
        const bool wanted = field == index;
        QByteArray text;
        if (i < row.size() && row[i] == '"') {
            ++i;
            while (i < row.size()) {
                const qsizetype quote = row.indexOf('"', i);
                const qsizetype end = quote < 0 ? row.size() : quote;
                if (wanted)
                    text += row.sliced(i, end - i);
                i = end;
                if (quote < 0)
                    break;
                if (i + 1 < row.size() && row[i + 1] == '"') {
                    if (wanted)
                        text += '"';
                    i += 2;
                    continue;
                }
                ++i;
                break;
            }
        }
        // Anything up to the next comma belongs to the field as well.
        const qsizetype comma = row.indexOf(',', i);
        const qsizetype end = comma < 0 ? row.size() : comma;
        if (wanted)
            return text + row.sliced(i, end - i).toByteArray();
        if (comma < 0)
            break;
        i = comma + 1;
    }
    return {};
}

class LogReader
{
public:
    void read(Line line)
    {
        if (line.endsWith('\r'))
            line.chop(1);
        if (isStatusLine(line))
            return;
        const bool inEntities = std::exchange(m_inEntities, false);
        const bool afterLiquid = std::exchange(m_afterLiquid, false);
        QString id, name;
        if (line.startsWith('"')) {
            readItem(line);
        } else if (line == "List of all registered Items:") {
            m_displayColumn = 1;
        } else if (namedBracket(line, "<block:", &id, &name)) {
            m_ids.add(IdKind::Block, id, name);
        } else if (namedBracket(line, "<liquid:", &id, &name)) {
            m_ids.add(IdKind::Fluid, id, name);
            m_afterLiquid = true;
            m_lastLiquid = id;
        } else if (namedBracket(line, "<gas:", &id, &name)) {
            m_ids.add(IdKind::Gas, id, name);
        } else if (line.startsWith("- ")) {
            // The lines that describe the liquid above.
            if (afterLiquid && line.startsWith("- Display Name: "))
                m_ids.add(IdKind::Fluid, m_lastLiquid, utf8(line.sliced(16)));
            m_afterLiquid = afterLiquid;
        } else if (line.startsWith("Ore entries for ")) {
            readOre(line.sliced(16));
        } else if (line == "Entities:") {
            m_inEntities = true;
        } else if (inEntities && readEntity(line)) {
            m_inEntities = true;
        }
    }

    IdTable take() { return m_ids.take(); }

private:
    // The header names the columns in the order the command's arguments were typed.
    void readHeader(Line row)
    {
        m_displayColumn = -1;
        for (int column = 1; column < 64; ++column) {
            const QByteArray name = csvField(row, column);
            if (name.isEmpty())
                break;
            if (name == "DISPLAY_NAME") {
                m_displayColumn = column;
                break;
            }
        }
    }

    void readItem(Line line)
    {
        // One build doubled every quote of the row: undo that first.
        QByteArray undoubled;
        if (line.startsWith("\"\"")) {
            undoubled = line.toByteArray().replace("\"\"", "\"");
            line = undoubled;
        }
        if (line.startsWith("\"REGISTRY_NAME\"")) {
            readHeader(line);
            return;
        }
        Line inside, after;
        QString id;
        if (!bracketed(line, "\"<", &inside, &after) || !itemId(inside, &id))
            return;
        QString name;
        if (m_displayColumn > 0)
            name = utf8(csvField(line, m_displayColumn));
        m_ids.add(IdKind::Item, id, name);
    }

    // "<ore:ingotIron> :" after /ct oredict, "ingotIron:" after /ct oredict ingotIron.
    void readOre(Line rest)
    {
        Line inside, after;
        if (bracketed(rest, "<ore:", &inside, &after)) {
            if (after == " :")
                m_ids.add(IdKind::Ore, utf8(inside));
            return;
        }
        if (rest.size() < 2 || !rest.endsWith(':'))
            return;
        const Line name = rest.chopped(1);
        for (char c : name) {
            if (quint8(c) <= ' ' || c == '<' || c == '>' || c == ':' || c == '"')
                return;
        }
        m_ids.add(IdKind::Ore, utf8(name));
    }

    // "minecraft:zombie -- Zombie"
    bool readEntity(Line line)
    {
        const qsizetype separator = line.indexOf(" -- ");
        if (separator <= 0)
            return false;
        const Line id = line.first(separator);
        const qsizetype colon = id.indexOf(':');
        if (colon <= 0 || colon == id.size() - 1 || id.contains(' '))
            return false;
        // A registry name: the mod in lower case, the path in the characters resource names allow.
        for (qsizetype i = 0; i < id.size(); ++i) {
            const char c = id[i];
            const bool lower = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '-';
            const bool allowed = i < colon ? lower : lower || c == '/' || c == ':' || (c >= 'A' && c <= 'Z');
            if (i != colon && !allowed)
                return false;
        }
        m_ids.add(IdKind::Entity, utf8(id), utf8(line.sliced(separator + 4)));
        return true;
    }

    IdTableBuilder m_ids;
    int m_displayColumn = 1;
    bool m_inEntities = false;
    bool m_afterLiquid = false;
    QString m_lastLiquid;
};

} // namespace

IdTable readCraftTweakerLog(QByteArrayView log)
{
    LogReader reader;
    qsizetype start = 0;
    while (start < log.size()) {
        qsizetype end = log.indexOf('\n', start);
        if (end < 0)
            end = log.size();
        reader.read(log.sliced(start, end - start));
        start = end + 1;
    }
    return reader.take();
}

} // namespace qm::ids
