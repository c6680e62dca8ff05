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
        messageBox(window.session(),
                   u"列表第 %1 行有一个空字符（U+0000），它无法保存在列表文件中，列表没有写入。\r\n"
                   "请删除这个字符后再写入。"_s.arg(QStringView(list).first(nul).count(u"\r\n") + 1),
                   MessageButtons::Ok, u"错误"_s);
        return;
    }
    Text offending;
    const std::optional<Bytes> bytes = encodeIdList(list, &offending);
    if (!bytes) {
        messageBox(window.session(),
                   u"列表中的字符“%1”（U+%2）无法以GBK编码保存，列表没有写入。\r\n请删除或替换这个字符后再写入。"_s.arg(
                       offending, QString::number(offending.toUcs4().value(0), 16).toUpper()),
                   MessageButtons::Ok, u"错误"_s);
        return;
    }
    const Text path = idListFile(window.session());
    Text reason;
    if (!writeFile(path, *bytes, &reason)) {
        messageBox(window.session(), u"写入失败，列表没有保存：\r\n%1\r\n原因：%2"_s.arg(shownPath(path), reason),
                   MessageButtons::Ok, u"错误"_s);
        return;
    }
    RunState &state = window.state();
    state.ImportedIdText = list;
    state.ImportedIdCount = intToText(qint32(splitLines(list).size()));
    messageBox(window.session(), u"写入完毕！"_s);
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
    const Text changed = [&]() -> Text {
        if (!QFileInfo::exists(path))
            return u"文件已不存在"_s;
        const OutsideFile file = readOutsideFile(path);
        if (!file.ok())
            return file.error;
        bool valid = false;
        const QStringList lines = splitLines(decodeIdList(file.bytes, &valid));
        if (!valid)
            return u"文件内容不是GBK编码的文本"_s;
        if (lines.size() < imported.size())
            return u"上次导入了 %1 行，文件中现在只有 %2 行"_s.arg(imported.size()).arg(lines.size());
        for (qsizetype i = 0; i < imported.size(); ++i) {
            if (lines[i] != imported[i])
                return u"第 %1 行已与上次导入的不同"_s.arg(i + 1);
        }
        return {};
    }();
    if (!changed.isEmpty()) {
        messageBox(session,
                   u"批量导入的列表文件在导入之后被改动过，这次没有生成任何语句：\r\n%1\r\n原因：%2\r\n"
                   "请重新批量导入物品或方块id。"_s.arg(shownPath(path), changed),
                   MessageButtons::Ok, u"提醒"_s);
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
