// SPDX-License-Identifier: GPL-3.0-or-later
#include "ids/crafttweaker_log.h"

#include "ids/byte_lines.h"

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

// A registry name, "modid:path": the mod in lower case, the path in the characters resource names allow.
bool isRegistryName(Line id)
{
    const qsizetype colon = id.indexOf(':');
    if (colon <= 0 || colon == id.size() - 1)
        return false;
    for (qsizetype i = 0; i < id.size(); ++i) {
        const char c = id[i];
        const bool lower = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '-';
        const bool allowed = i < colon ? lower : lower || c == '/' || c == ':' || (c >= 'A' && c <= 'Z');
        if (i != colon && !allowed)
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
    if (!isRegistryName(second < 0 ? inside : inside.first(second)))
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

// What a line may be depends on the list it is in: every ID comes from a list that one of the dump commands
// opened with its header line. A file without those headers (any other text that happens to hold a bracket)
// gives no IDs.
enum class List { None, Items, Blocks, Liquids, Gases, Entities, Ores };

class LogReader
{
public:
    void read(Line line)
    {
        if (line.endsWith('\r'))
            line.chop(1);
        // CraftTweaker's own status lines may come between the lines of a list.
        if (isStatusLine(line))
            return;
        const List list = std::exchange(m_list, List::None);
        if (startsList(line))
            return;
        QString id, name;
        switch (list) {
        case List::None:
            return;
        case List::Items:
            if (!line.startsWith('"'))
                return;
            readItem(line);
            break;
        case List::Blocks:
            if (!namedBracket(line, "<block:", &id, &name))
                return;
            if (isRegistryName(line.sliced(7, line.indexOf('>') - 7)))
                m_ids.add(IdKind::Block, id, name);
            break;
        case List::Liquids:
            if (namedBracket(line, "<liquid:", &id, &name)) {
                m_ids.add(IdKind::Fluid, id, name);
                m_lastLiquid = id;
            } else if (line.startsWith("- ")) {
                // The lines that describe the liquid above.
                if (!m_lastLiquid.isEmpty() && line.startsWith("- Display Name: "))
                    m_ids.add(IdKind::Fluid, m_lastLiquid, utf8(line.sliced(16)));
            } else {
                return;
            }
            break;
        case List::Gases:
            if (!namedBracket(line, "<gas:", &id, &name))
                return;
            m_ids.add(IdKind::Gas, id, name);
            break;
        case List::Entities:
            if (!readEntity(line))
                return;
            break;
        case List::Ores:
            // The items of the ore name above.
            if (!line.startsWith("-<"))
                return;
            break;
        }
        m_list = list;
    }

    IdTable take() { return m_ids.take(); }

private:
    // The header lines of the dump commands; an ore name's header names the ore itself.
    bool startsList(Line line)
    {
        if (line == "List of all registered Items:") {
            m_displayColumn = 1;
            m_list = List::Items;
        } else if (line.startsWith("\"REGISTRY_NAME\"") || line.startsWith("\"\"REGISTRY_NAME\"\"")) {
            readItem(line);
            m_list = List::Items;
        } else if (line == "Blocks:") {
            m_list = List::Blocks;
        } else if (line == "Liquids:") {
            m_list = List::Liquids;
        } else if (line == "Gases:" || line == "gasses:") {
            // Mekanism's own command, and the older add-on's.
            m_list = List::Gases;
        } else if (line == "Entities:") {
            m_list = List::Entities;
        } else if (line.startsWith("Ore entries for ")) {
            if (readOre(line.sliced(16)))
                m_list = List::Ores;
        } else {
            return false;
        }
        m_lastLiquid.clear();
        return true;
    }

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
    bool readOre(Line rest)
    {
        Line inside, after;
        if (bracketed(rest, "<ore:", &inside, &after)) {
            if (after != " :")
                return false;
            m_ids.add(IdKind::Ore, utf8(inside));
            return true;
        }
        if (rest.size() < 2 || !rest.endsWith(':'))
            return false;
        const Line name = rest.chopped(1);
        for (char c : name) {
            if (quint8(c) <= ' ' || c == '<' || c == '>' || c == ':' || c == '"')
                return false;
        }
        m_ids.add(IdKind::Ore, utf8(name));
        return true;
    }

    // "minecraft:zombie -- Zombie"
    bool readEntity(Line line)
    {
        const qsizetype separator = line.indexOf(" -- ");
        if (separator <= 0)
            return false;
        const Line id = line.first(separator);
        if (!isRegistryName(id))
            return false;
        m_ids.add(IdKind::Entity, utf8(id), utf8(line.sliced(separator + 4)));
        return true;
    }

    IdTableBuilder m_ids;
    List m_list = List::None;
    int m_displayColumn = 1;
    QString m_lastLiquid; // the liquid whose description lines may follow
};

} // namespace

bool looksLikeCraftTweakerLog(QByteArrayView log)
{
    // Its first lines are CraftTweaker's own; a pack's own output or a dump may follow without the prefix.
    int linesLeft = 50;
    bool found = false;
    forEachLine(log, [&](Line line) {
        // "[HH:MM:SS.mmm][": a later CraftTweaker.
        found = isStatusLine(line) || line.startsWith("[PREINITIALIZATION][") || line.startsWith("[INITIALIZATION][")
                || (line.size() > 15 && line[0] == '[' && line[3] == ':' && line[6] == ':' && line[9] == '.'
                    && line.sliced(13, 2) == "][");
        return !found && --linesLeft > 0;
    });
    return found;
}

IdTable readCraftTweakerLog(QByteArrayView log, Progress *progress)
{
    LogReader reader;
    qsizetype lines = 0;
    bool cancelled = false;
    forEachLine(log, [&](Line line) {
        // A look now and then: a log of hundreds of megabytes takes seconds.
        if (progress && lines++ % 65536 == 0) {
            if (progress->cancelled()) {
                cancelled = true;
                return false;
            }
            progress->setPart(line.data() - log.data(), log.size());
        }
        reader.read(line);
        return true;
    });
    if (cancelled)
        return {};
    return reader.take();
}

} // namespace qm::ids
