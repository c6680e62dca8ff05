// SPDX-License-Identifier: GPL-3.0-or-later
// Brings a Qt Linguist translation file up to date with the program's display texts:
//   quillmere-update-ts FILE.ts
// Every window text of every window in the catalog (context "Quillmere") and every message pattern (context
// "Message") gets an entry, and so does every initial box text and combo-box item that holds Chinese (context
// "Hint": what it means, for the control's tooltip); a new one is marked unfinished for the translator. Entries already
// there keep their translation, and so do those a translator added by hand (a window's own context, a "tooltip" long
// form); an entry whose source text the program no longer shows is marked vanished, not deleted.
#include "app/catalog.h"
#include "core/messages.h"
#include "message/message.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QSet>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <map>

using namespace Qt::StringLiterals;

namespace {

struct Entry
{
    QString source;
    QString comment;
    QString translation;
    QString type; // "", "unfinished" or "vanished"
};

struct Context
{
    QString name;
    QList<Entry> entries;
};

QList<Context> readTs(const QString &path, bool *ok)
{
    QList<Context> contexts;
    QFile file(path);
    *ok = true;
    if (!file.exists())
        return contexts;
    if (!file.open(QIODevice::ReadOnly)) {
        *ok = false;
        return contexts;
    }
    QXmlStreamReader xml(&file);
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == u"context") {
            contexts.append(Context());
        } else if (name == u"name" && !contexts.isEmpty()) {
            contexts.last().name = xml.readElementText();
        } else if (name == u"message") {
            entry = {};
        } else if (name == u"source") {
            entry.source = xml.readElementText();
        } else if (name == u"comment") {
            entry.comment = xml.readElementText();
        } else if (name == u"translation" && !contexts.isEmpty()) {
            entry.type = xml.attributes().value(u"type"_s).toString();
            entry.translation = xml.readElementText();
            contexts.last().entries.append(entry);
        }
    }
    if (xml.hasError()) {
        QTextStream(stderr) << path << ": " << xml.errorString() << Qt::endl;
        *ok = false;
    }
    return contexts;
}

Context *findContext(QList<Context> &contexts, const QString &name)
{
    for (Context &context : contexts) {
        if (context.name == name)
            return &context;
    }
    contexts.append({name, {}});
    return &contexts.last();
}

// Adds the collected sources to a context and tells which entries the program still shows.
void update(Context &context, const QStringList &sources, const QSet<QString> &shown, int *added)
{
    for (const QString &source : sources) {
        const bool known = std::any_of(context.entries.cbegin(), context.entries.cend(),
                                       [&](const Entry &e) { return e.source == source && e.comment.isEmpty(); });
        if (!known) {
            context.entries.append({source, {}, {}, u"unfinished"_s});
            ++*added;
        }
    }
    for (Entry &entry : context.entries) {
        const bool current = shown.contains(entry.source);
        if (!current && entry.type != u"vanished")
            entry.type = u"vanished"_s;
        else if (current && entry.type == u"vanished")
            entry.type = entry.translation.isEmpty() ? u"unfinished"_s : QString();
    }
}

bool writeTs(const QString &path, const QList<Context> &contexts)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(4);
    xml.writeStartDocument();
    xml.writeDTD(u"<!DOCTYPE TS>"_s);
    xml.writeStartElement(u"TS"_s);
    xml.writeAttribute(u"version"_s, u"2.1"_s);
    xml.writeAttribute(u"language"_s, u"en"_s);
    xml.writeAttribute(u"sourcelanguage"_s, u"zh_CN"_s);
    for (const Context &context : contexts) {
        xml.writeStartElement(u"context"_s);
        xml.writeTextElement(u"name"_s, context.name);
        for (const Entry &entry : context.entries) {
            xml.writeStartElement(u"message"_s);
            xml.writeTextElement(u"source"_s, entry.source);
            if (!entry.comment.isEmpty())
                xml.writeTextElement(u"comment"_s, entry.comment);
            xml.writeStartElement(u"translation"_s);
            if (!entry.type.isEmpty())
                xml.writeAttribute(u"type"_s, entry.type);
            xml.writeCharacters(entry.translation);
            xml.writeEndElement();
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return file.commit();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QTextStream err(stderr);
    if (args.size() != 2) {
        err << "usage: quillmere-update-ts FILE.ts" << Qt::endl;
        return 2;
    }
    const QString path = args[1];
    bool ok = false;
    QList<Context> contexts = readTs(path, &ok);
    if (!ok) {
        err << "cannot read " << path << Qt::endl;
        return 1;
    }

    // Every window, and every form the method window builds (their catalog labels come with their own English).
    QList<const qm::FormTemplate *> windows = qm::allWindows();
    for (const qm::FormTemplate &form : qm::methodForms())
        windows.append(&form);
    QStringList windowTexts;
    std::map<QString, QSet<QString>> perWindow;
    for (const qm::FormTemplate *form : windows) {
        const QStringList texts = qm::displayTexts(*form);
        perWindow[form->id] += QSet<QString>(texts.cbegin(), texts.cend());
        for (const QString &text : texts) {
            if (!windowTexts.contains(text))
                windowTexts.append(text);
        }
    }
    QStringList hints;
    for (const qm::FormTemplate *form : windows) {
        for (const QString &text : qm::hintTexts(*form)) {
            if (!hints.contains(text))
                hints.append(text);
        }
    }
    QStringList messages;
    for (int id = int(qm::Msg::None) + 1; id < int(qm::Msg::Count); ++id) {
        const QString pattern = qm::chinesePattern(qm::Msg(id));
        if (!messages.contains(pattern))
            messages.append(pattern);
    }

    int added = 0;
    update(*findContext(contexts, u"Quillmere"_s), windowTexts, QSet<QString>(windowTexts.cbegin(), windowTexts.cend()),
           &added);
    update(*findContext(contexts, u"Message"_s), messages, QSet<QString>(messages.cbegin(), messages.cend()), &added);
    update(*findContext(contexts, u"Hint"_s), hints, QSet<QString>(hints.cbegin(), hints.cend()), &added);
    // A window's own context: translations of its texts that differ from the shared ones.
    for (Context &context : contexts) {
        const auto window = perWindow.find(context.name);
        if (window != perWindow.end())
            update(context, {}, window->second, &added);
        else if (context.name != u"Quillmere" && context.name != u"Message" && context.name != u"Hint")
            update(context, {}, {}, &added);
    }

    int unfinished = 0;
    for (const Context &context : contexts) {
        for (const Entry &entry : context.entries)
            unfinished += entry.type == u"unfinished";
    }
    if (!writeTs(path, contexts)) {
        err << "cannot write " << path << Qt::endl;
        return 1;
    }
    QTextStream(stdout) << path << ": " << added << " new, " << unfinished << " unfinished" << Qt::endl;
    return 0;
}
