// SPDX-License-Identifier: GPL-3.0-or-later
#include "ids/id_import.h"

#include "ids/crafttweaker_log.h"
#include "ids/level_dat.h"
#include "platform/file_errors.h"
#include "platform/outside_file.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace qm::ids {

namespace {

const QString unchanged = u"游戏ID表没有改变。"_s;

IdImport failure(const QString &message)
{
    return {std::nullopt, message + u"\r\n"_s + unchanged};
}

} // namespace

IdImport importIdFile(const QString &path)
{
    const QFileInfo info(path);
    const QString shown = shownPath(path);
    // A pack's log is tens of megabytes; a file far larger is something else, and is not read into memory.
    const OutsideFile file = readOutsideFile(path);
    if (file.tooLarge)
        return failure(u"这个文件太大（超过 %1），不是 crafttweaker.log 也不是 level.dat：%2"_s.arg(
            sizeText(largestOutsideFile), shown));
    if (!file.ok())
        return failure(u"无法读取文件：%1\r\n原因：%2"_s.arg(shown, file.error));
    const QByteArray &bytes = file.bytes;
    return importIdBytes(bytes, path, info.lastModified());
}

IdImport importIdBytes(const QByteArray &bytes, const QString &path, const QDateTime &date)
{
    const QString shown = shownPath(path);
    IdTable table;
    if (looksGzipped(bytes)) {
        QString reason;
        std::optional<IdTable> read = readLevelDat(bytes, &reason);
        if (!read)
            return failure(u"这个 level.dat 已损坏或不完整：%1\r\n原因：%2"_s.arg(shown, reason));
        if (read->isEmpty())
            return failure(u"这个文件里没有物品、方块或流体的ID（不是 Forge 存档的 level.dat）：%1"_s.arg(shown));
        table = std::move(*read);
    } else {
        table = readCraftTweakerLog(bytes);
        if (table.isEmpty())
            return failure(u"这个文件既不是 crafttweaker.log 也不是 level.dat，里面没有游戏ID：%1\r\n"
                           u"（在游戏里执行 /ct names display unloc、/ct blocks、/ct liquids、/ct entities、"
                           u"/ct oredict 和 /ct gases 后，导入游戏文件夹里的 crafttweaker.log）"_s.arg(shown));
    }
    table.sourceFile = shownPath(path);
    table.sourceDate = date;
    return {std::move(table), {}};
}

} // namespace qm::ids
