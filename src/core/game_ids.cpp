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
    if (const Text damage = session.gameIds->takeDamage(); !damage.isEmpty())
        messageBox(session, u"游戏ID表已损坏，请重新导入：%1"_s.arg(damage), MessageButtons::Ok, u"提醒"_s);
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

void importGameIds(FormInstance &window, const Text &path)
{
    Session &session = window.session();
    const Text error = u"错误"_s;
    if (!session.gameIds) {
        messageBox(session, u"这次运行不保存游戏ID表。"_s, MessageButtons::Ok, error);
        return;
    }
    ids::IdImport imported = ids::importIdFile(path);
    if (!imported.table) {
        messageBox(session, imported.error, MessageButtons::Ok, error);
        return;
    }
    // A file that lists far fewer IDs than the table in use is more likely a stray or partial log than the
    // pack's new table: the user decides.
    // A damaged stored table is not said here: the import is what the user does about it.
    const qsizetype current = session.gameIds->table().size();
    const qsizetype coming = imported.table->size();
    if (coming * 2 < current
        && messageBox(session, u"新的ID表只有 %1 个ID，现在的表有 %2 个，替换吗？"_s.arg(coming).arg(current),
                      MessageButtons::OkCancel, u"提醒"_s)
               == MessageAnswer::Cancel)
        return;
    const Text summary = imported.table->countsText();
    const Text file = imported.table->sourceFile;
    const Text date = imported.table->sourceDate.toLocalTime().toString(u"yyyy-MM-dd HH:mm"_s);
    Text reason;
    if (!session.gameIds->replace(std::move(*imported.table), &reason)) {
        messageBox(session,
                   u"游戏ID表无法保存到 %1\r\n原因：%2\r\n游戏ID表没有改变。"_s.arg(
                       QDir::toNativeSeparators(session.gameIds->filePath()), reason),
                   MessageButtons::Ok, error);
        return;
    }
    messageBox(session, u"已导入游戏ID表：%1\r\n文件：%2\r\n文件日期：%3"_s.arg(summary, file, date));
}

Handler chooseAndImportGameIds(const char *chooser)
{
    return [name = QString::fromUtf8(chooser)](FormInstance &window) {
        if (window.openChooser(name))
            importGameIds(window, window.text(name));
    };
}

} // namespace qm
