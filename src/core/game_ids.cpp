// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game_ids.h"

#include "ids/id_import.h"
#include "ids/id_store.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace qm {

const ids::IdTable &gameIdTable(Session &session)
{
    static const ids::IdTable none;
    if (!session.gameIds)
        return none;
    const ids::IdTable &table = session.gameIds->table();
    if (const Message damage = session.gameIds->takeDamage(); !damage.isEmpty())
        messageBox(session, Message(Msg::IdsDamaged, {damage}), MessageButtons::Ok, Msg::TitleReminder);
    return table;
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
    const qsizetype current = session.gameIds ? session.gameIds->table().size() : 0;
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
    ids::IdImport imported = ids::importIdFile(path);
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
    Message reason;
    if (!session.gameIds->replace(std::move(*imported.table), &reason)) {
        messageBox(session,
                   Message(Msg::IdsCannotBeSaved, {QDir::toNativeSeparators(session.gameIds->filePath()), reason}),
                   MessageButtons::Ok, error);
        return;
    }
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
