// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game_ids.h"

#include "ids/id_import.h"
#include "ids/id_store.h"

#include <QDir>
#include <QSet>

using namespace Qt::StringLiterals;

namespace qm {

namespace {

const ids::IdTable none;

// The stores being read now.
QSet<const ids::IdStore *> &reading()
{
    static QSet<const ids::IdStore *> stores;
    return stores;
}

// The stored table, read aside when it is not yet; none while it is being read.
const ids::IdTable *loadedTable(Session &session)
{
    ids::IdStore &store = *session.gameIds;
    if (!store.isLoaded()) {
        if (reading().contains(&store))
            return nullptr;
        reading().insert(&store);
        ids::IdStore::Stored stored;
        const bool read = session.host.waitFor(
            Msg::ReadingIdTable, [&](Progress &progress) { stored = store.readStored(&progress); });
        reading().remove(&store);
        if (store.isLoaded())
            return &store.table();
        // Cancelled: no table for this run, and nothing said of a file that was not read to its end.
        if (!read)
            store.use({});
        else
            store.takeStored(std::move(stored));
    }
    return &store.table();
}

} // namespace

const ids::IdTable &gameIdTable(Session &session)
{
    if (!session.gameIds)
        return none;
    const ids::IdTable *table = loadedTable(session);
    if (!table)
        return none;
    if (const Message damage = session.gameIds->takeDamage(); !damage.isEmpty())
        messageBox(session, Message(Msg::IdsDamaged, {damage}), MessageButtons::Ok, Msg::TitleReminder);
    return *table;
}

void prepareGameIds(Session &session)
{
    if (!session.gameIds || !loadedTable(session) || session.gameIds->hasRanker())
        return;
    // A large table's ranking takes a moment to prepare: aside too. Nothing asks for it meanwhile, since the
    // windows take no input while the desktop waits.
    session.host.waitFor(Msg::ReadingIdTable, [&session](Progress &) { session.gameIds->ranker(); });
}

bool storeGameIds(Session &session, ids::IdTable table)
{
    ids::IdStore &store = *session.gameIds;
    Message reason;
    bool written = false;
    session.host.waitFor(Msg::SavingIds, [&](Progress &progress) {
        // Replaced whole or not at all: the write cannot stop halfway.
        progress.setStoppable(false);
        written = store.write(table, &reason);
    });
    if (!written) {
        messageBox(session, Message(Msg::IdsCannotBeSaved, {QDir::toNativeSeparators(store.filePath()), reason}),
                   MessageButtons::Ok, Msg::TitleError);
        return false;
    }
    store.use(std::move(table));
    return true;
}

FileChooserSpec gameIdChooser()
{
    FileChooserSpec chooser;
    chooser.title = u"导入游戏ID表"_s;
    chooser.filter = u"crafttweaker.log 或 level.dat|crafttweaker*.log;level.dat;*.log;*.dat|所有文件|*"_s;
    chooser.pathMustExist = true;
    chooser.fileMustExist = true;
    return chooser;
}

bool mayReplaceGameIds(Session &session, const ids::IdTable &coming)
{
    const ids::IdTable *table = session.gameIds ? loadedTable(session) : nullptr;
    const qsizetype current = table ? table->size() : 0;
    return coming.size() * 2 >= current
           || messageBox(session, Message(Msg::IdsFewer, {coming.size(), current}), MessageButtons::OkCancel,
                         Msg::TitleReminder)
                  == MessageAnswer::Ok;
}

void importGameIds(FormInstance &window, const Text &path)
{
    Session &session = window.session();
    const Message error(Msg::TitleError);
    if (!session.gameIds) {
        messageBox(session, Msg::IdsNotKept, MessageButtons::Ok, error);
        return;
    }
    ids::IdImport imported;
    // Cancelled, nothing changes and there is nothing to say.
    if (!session.host.waitFor(Message(Msg::ReadingIdFile, {QDir::toNativeSeparators(path)}),
                              [&](Progress &progress) { imported = ids::importIdFile(path, &progress); }))
        return;
    if (!imported.table) {
        messageBox(session, imported.error, MessageButtons::Ok, error);
        return;
    }
    // A damaged stored table is not said here: the import is what the user does about it.
    if (!mayReplaceGameIds(session, *imported.table))
        return;
    const Message summary = imported.table->countsText();
    const Text file = imported.table->sourceFile;
    const Text date = imported.table->sourceDate.toLocalTime().toString(u"yyyy-MM-dd HH:mm"_s);
    if (!storeGameIds(session, std::move(*imported.table)))
        return;
    messageBox(session, Message(Msg::IdsImported, {summary, file, date}));
}

Handler chooseAndImportGameIds(const char *chooser)
{
    return [name = QString::fromUtf8(chooser)](FormInstance &window) {
        if (window.openChooser(name))
            importGameIds(window, window.text(name));
    };
}

} // namespace qm
