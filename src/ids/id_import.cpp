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

IdImport failure(const Message &message)
{
    return {std::nullopt, Message(Msg::IdsUnchanged, {message})};
}

} // namespace

IdImport importIdFile(const QString &path, Progress *progress)
{
    const QFileInfo info(path);
    const QString shown = shownPath(path);
    // A pack's log is tens of megabytes; a file far larger is something else, and is not read into memory.
    const OutsideFile file = readOutsideFile(path, largestOutsideFile, progress);
    if (file.tooLarge)
        return failure(Message(Msg::ImportTooLarge, {sizeText(largestOutsideFile), shown}));
    if (!file.ok())
        return failure(Message(Msg::CannotReadFile, {shown, file.error}));
    const QByteArray &bytes = file.bytes;
    return importIdBytes(bytes, path, info.lastModified(), progress);
}

IdImport importIdBytes(const QByteArray &bytes, const QString &path, const QDateTime &date, Progress *progress)
{
    const QString shown = shownPath(path);
    IdTable table;
    if (looksGzipped(bytes)) {
        Message reason;
        std::optional<IdTable> read = readLevelDat(bytes, &reason);
        if (isCancelled(progress))
            return failure(Msg::Cancelled);
        if (!read)
            return failure(Message(Msg::LevelDatDamaged, {shown, reason}));
        if (read->isEmpty())
            return failure(Message(Msg::LevelDatWithoutIds, {shown}));
        table = std::move(*read);
    } else {
        table = readCraftTweakerLog(bytes, progress);
        if (isCancelled(progress))
            return failure(Msg::Cancelled);
        // A log from a start that ran none of the dump commands is no fault of the file.
        if (table.isEmpty())
            return failure(Message(looksLikeCraftTweakerLog(bytes) ? Msg::NoIdListsInLog : Msg::NoIdsInFile, {shown}));
    }
    table.sourceFile = shown;
    table.sourceDate = date;
    return {std::move(table), {}};
}

} // namespace qm::ids
