// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/bulk_import.h"

#include "core/files.h"
#include "platform/file_errors.h"
#include "platform/outside_file.h"
#include "platform/platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace qm {

namespace {

QStringList readIdList(const Session &session)
{
    return splitLines(decodeIdList(readOutsideFile(idListFile(session)).bytes));
}

void importIds(FormInstance &window)
{
    const Text list = window.text(u"编辑框1");
    // The list file is read back as text, which ends at a NUL: the lines after it would be lost.
    if (const qsizetype nul = list.indexOf(QChar(0)); nul >= 0) {
        messageBox(window.session(), Message(Msg::ListHasNul, {QStringView(list).first(nul).count(u"\r\n") + 1}),
                   MessageButtons::Ok, Msg::TitleError);
        return;
    }
    Text offending;
    const std::optional<Bytes> bytes = encodeIdList(list, &offending);
    if (!bytes) {
        messageBox(
            window.session(),
            Message(Msg::ListCharacterNotGbk, {offending, QString::number(offending.toUcs4().value(0), 16).toUpper()}),
            MessageButtons::Ok, Msg::TitleError);
        return;
    }
    const Text path = idListFile(window.session());
    Message reason;
    if (!writeFile(path, *bytes, &reason)) {
        messageBox(window.session(), Message(Msg::ListWriteFailed, {shownPath(path), reason}), MessageButtons::Ok,
                   Msg::TitleError);
        return;
    }
    RunState &state = window.state();
    state.ImportedIdText = list;
    state.ImportedIdCount = intToText(qint32(splitLines(list).size()));
    messageBox(window.session(), Msg::ListWritten);
}

} // namespace

Text idListFile(const Session &session)
{
    return joinPath(session.runDirectory, u"临时文件.txt"_s);
}

std::optional<Bytes> encodeIdList(const Text &list, Text *offending)
{
    if (std::optional<Bytes> bytes = platform::toGbk(list))
        return bytes;
    if (offending) {
        // Find the first character without a GBK form, to name it.
        for (qsizetype i = 0; i < list.size(); ++i) {
            const qsizetype length = list[i].isHighSurrogate() && i + 1 < list.size() ? 2 : 1;
            const QStringView character = QStringView(list).sliced(i, length);
            if (!platform::toGbk(character)) {
                *offending = character.toString();
                break;
            }
            i += length - 1;
        }
    }
    return std::nullopt;
}

Text decodeIdList(const Bytes &bytes, bool *valid)
{
    // Like any text read from a file, the list ends at the first NUL byte.
    const qsizetype nul = bytes.indexOf('\0');
    return platform::fromGbk(nul < 0 ? QByteArrayView(bytes) : QByteArrayView(bytes).first(nul), valid);
}

std::optional<Text> batchItem(const Session &session, int i)
{
    const QStringList lines = readIdList(session);
    if (i < 1 || i > lines.size())
        return std::nullopt;
    return lines[i - 1];
}

QStringList batchIds(Session &session)
{
    const QStringList imported = splitLines(session.state.ImportedIdText);
    const int count = textToInt(session.state.ImportedIdCount);
    if (count <= 0 || imported.isEmpty())
        return {};
    const Text path = idListFile(session);
    // Why the file no longer holds the import, or nothing when it does.
    const Message changed = [&]() -> Message {
        if (!QFileInfo::exists(path))
            return Msg::ListFileGone;
        const OutsideFile file = readOutsideFile(path);
        if (!file.ok())
            return file.error;
        bool valid = false;
        const QStringList lines = splitLines(decodeIdList(file.bytes, &valid));
        if (!valid)
            return Msg::ListNotGbk;
        if (lines.size() < imported.size())
            return Message(Msg::ListShorter, {imported.size(), lines.size()});
        for (qsizetype i = 0; i < imported.size(); ++i) {
            if (lines[i] != imported[i])
                return Message(Msg::ListLineChanged, {i + 1});
        }
        return {};
    }();
    if (!changed.isEmpty()) {
        messageBox(session, Message(Msg::ListChangedSinceImport, {shownPath(path), changed}), MessageButtons::Ok,
                   Msg::TitleReminder);
        return {};
    }
    return imported;
}

const FormTemplate &bulkImportWindow()
{
    static const FormTemplate form =
        makeForm("BulkImportWindow", "批量导入物品或方块id", {499, 644},
                 {
                     label("标签1", {8, 0, 472, 32}, "批量导入可以让你免受一行一行复制的痛苦！（每行一个）"),
                     button("按钮1", {424, 0, 72, 48}, "写入"),
                     multiLineBox("编辑框1", {0, 32, 496, 584}, ScrollBar::None),
                 },
                 {on("按钮1", importIds)});
    return form;
}

} // namespace qm
