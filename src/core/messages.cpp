// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/messages.h"

#include "check/check.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qm {

QStringList messagePatterns()
{
    QStringList patterns = {
        // Titles
        u"信息："_s,
        u"错误"_s,
        u"提醒"_s,
        u"检查"_s,
        // Writing a file, and why it failed
        u"写入完成！"_s,
        u"写入完毕！"_s,
        u"写入失败，文件没有保存：\n%1\n原因：%2"_s,
        u"写入失败，列表没有保存：\n%1\n原因：%2"_s,
        u"文件名为空"_s,
        u"这是一个文件夹，不是文件"_s,
        u"这是一个符号链接，它所指向的文件没有被改写"_s,
        // What the system said
        u"文件或文件夹不存在"_s,
        u"没有权限"_s,
        u"磁盘空间已满"_s,
        u"文件太大"_s,
        u"文件名或路径太长"_s,
        u"磁盘是只读的"_s,
        u"未知错误"_s,
        // The bulk import list
        u"列表中的字符“%1”（U+%2）无法以GBK编码保存，列表没有写入。\n请删除或替换这个字符后再写入。"_s,
        u"列表第 %1 行有一个空字符（U+0000），它无法保存在列表文件中，列表没有写入。\n请删除这个字符后再写入。"_s,
        u"批量导入的列表文件在导入之后被改动过，这次没有生成任何语句：\n%1\n原因：%2\n请重新批量导入物品或方块id。"_s,
        u"文件已不存在"_s,
        u"文件内容不是GBK编码的文本"_s,
        u"上次导入了 %1 行，文件中现在只有 %2 行"_s,
        u"第 %1 行已与上次导入的不同"_s,
        // Windows' own questions and reminders
        u"清空已收集的 %1 行代码？"_s,
        u"文件名称必须为CustomFusionRecipes.json！"_s,
        // The check after an export
        u"检查发现 %1 处问题，龙之研究读取这个文件时会出错："_s,
        u"检查发现 %1 处问题，游戏加载这个脚本时会出错："_s,
        u"第 %1 行第 %2 列：%3"_s,
        u"……另外还有 %1 处。"_s,
        u"游戏ID表里没有 %1 个ID（ID表来自 %2，文件日期 %3）："_s,
        u"第 %1 行：%2"_s,
        u"第 %1 行：%2，最接近的是 %3"_s,
        u"……另外还有 %1 个。"_s,
        // Importing the game's IDs
        u"这次运行不保存游戏ID表。"_s,
        u"游戏ID表无法保存到 %1\n原因：%2\n游戏ID表没有改变。"_s,
        u"已导入游戏ID表：%1\n文件：%2\n文件日期：%3"_s,
        u"游戏ID表已损坏，请重新导入：%1"_s,
        u"新的ID表只有 %1 个ID，现在的表有 %2 个，替换吗？"_s,
        u"文件内容不完整"_s,
        u"文件不完整（只有 %1 字节）"_s,
        u"文件末尾有多余的数据"_s,
        u"文件的格式版本是 %1，这个程序读取的是 %2"_s,
        u"校验和不符，文件内容已被改动或不完整"_s,
        u"这不是游戏ID表的文件"_s,
        u"%1 %2 个"_s,
        u"%1 %2 个，%3"_s,
        u"物品"_s,
        u"方块"_s,
        u"流体"_s,
        u"气体"_s,
        u"实体"_s,
        u"矿物词典"_s,
        u"%1\n游戏ID表没有改变。"_s,
        u"无法读取文件：%1\n原因：%2"_s,
        u"这个文件太大（超过 %1），不是 crafttweaker.log 也不是 level.dat：%2"_s,
        u"这个 level.dat 已损坏或不完整：%1\n原因：%2"_s,
        u"这个文件里没有物品、方块或流体的ID（不是 Forge 存档的 level.dat）：%1"_s,
        u"这个文件既不是 crafttweaker.log 也不是 level.dat，里面没有游戏ID：%1\n（在游戏里执行 /ct names display "
        u"unloc、/ct blocks、/ct liquids、/ct entities、/ct oredict 和 /ct gases 后，导入游戏文件夹里的 crafttweaker.log）"_s,
        u"无法创建文件夹 %1"_s,
        u"无法解压"_s,
        u"解压后超过 %1 字节"_s,
        u"压缩数据已损坏"_s,
        u"压缩数据不完整"_s,
        u"NBT 数据不完整"_s,
        u"NBT 数据的标签过多"_s,
        u"NBT 数据已损坏"_s,
        u"NBT 数据嵌套过深"_s,
        // Files the user points the program at
        u"文件不存在"_s,
        u"这不是一个普通文件"_s,
        u"文件太大（超过 %1）"_s,
        u"%1 字节"_s,
        // The pack folder, its window and its check (messages, and captions the windows set)
        u"%1 已存在，覆盖吗？"_s,
        u"无法从整合包更新游戏ID表：\n%1"_s,
        u"这次运行不记住整合包文件夹。"_s,
        u"这个文件夹不是整合包文件夹：%1\n整合包文件夹是游戏的实例文件夹，里面有 scripts 文件夹（CraftTweaker 的脚本），用 CraftTweaker 启动过游戏后还有 crafttweaker.log；通常也有 config、mods 和 saves。"_s,
        u"请先选择整合包文件夹。"_s,
        u"还没有选择整合包文件夹。"_s,
        u"还没有选择整合包文件夹"_s,
        u"整合包文件夹就是游戏的实例文件夹：里面有 scripts、config、mods、saves，用 CraftTweaker 启动过游戏后还有 crafttweaker.log。"_s,
        u"整合包文件夹：%1"_s,
        u"游戏ID表：还没有导入"_s,
        u"游戏ID表：%1（来自 %2）"_s,
        u"脚本：scripts 文件夹里有 %1 个 .zs 文件"_s,
        u"脚本：没有 scripts 文件夹"_s,
        u"日志：crafttweaker.log，%1"_s,
        u"日志：没有 crafttweaker.log（还没有带 CraftTweaker 启动过游戏）"_s,
        u"存档：没有"_s,
        u"存档：%1 个（最新：%2，%3）"_s,
        u"龙之研究配方：config/brandon3055/CustomFusionRecipes.json"_s,
        u"龙之研究配方：还没有 CustomFusionRecipes.json"_s,
        u"正在检查 %1 ……"_s,
        u"检查了 %1 个文件，没有发现问题，整合包是干净的。"_s,
        u"检查了 %1 个文件，本程序没有发现问题。"_s,
        u"检查了 %1 个文件，发现 %2 处问题。"_s,
        u"%1游戏上次启动时报告了 %2 处脚本错误（%3）。"_s,
        u"%1游戏上次启动时没有报告脚本错误。"_s,
        u"整合包\n%1"_s,
        u"整合包"_s,
        // The method window: no method chosen, and a box its statement cannot be written from
        u"请先在列表里选一个方法。"_s,
        u"“%1”没有填写。"_s,
        u"“%1”要填一个整数：%2"_s,
        u"“%1”要填 %2 到 %3 之间的整数：%4"_s,
        u"“%1”要填一个数：%2"_s,
        u"“%1”填的不是ID：%2"_s,
        u"“%1”：矿物词典和 <*> 不能带 NBT。"_s,
        u"“%1”不是游戏能读的写法：%2"_s,
        // Start-up
        u"无法创建主窗口：%1"_s,
    };
    patterns += check::chineseWordings();
    return patterns;
}

QStringList displayTexts(const FormTemplate &form)
{
    QStringList texts;
    const auto add = [&texts](const Text &text) {
        const Text lines = toLf(text);
        if (hasChinese(lines) && !texts.contains(lines))
            texts.append(lines);
    };
    // A text that comes with its own English is not the translation file's.
    if (form.englishCaption.isEmpty())
        add(form.caption);
    for (const ControlSpec &control : form.controls) {
        add(control.placeholder);
        if (!control.english.isEmpty())
            continue;
        switch (control.kind) {
        case ControlKind::Label:
        case ControlKind::Button:
        case ControlKind::CheckBox:
            add(control.text);
            break;
        case ControlKind::ListView:
            std::for_each(control.items.cbegin(), control.items.cend(), add);
            break;
        case ControlKind::CommonDlg:
            add(control.chooser.title);
            for (const FileFilter &filter : chooserFilters(control.chooser.filter))
                add(filter.description);
            break;
        default:
            break;
        }
    }
    return texts;
}

QStringList hintTexts(const FormTemplate &form)
{
    QStringList texts;
    const auto add = [&texts](const Text &text) {
        const Text lines = toLf(text);
        if (hasChinese(lines) && !texts.contains(lines))
            texts.append(lines);
    };
    for (const ControlSpec &control : form.controls) {
        if (control.kind == ControlKind::EditBox)
            add(control.text);
        else if (control.kind == ControlKind::ComboBox)
            std::for_each(control.items.cbegin(), control.items.cend(), add);
    }
    return texts;
}

const MessageTranslator &messageTranslator()
{
    static const MessageTranslator translator(messagePatterns());
    return translator;
}

} // namespace qm
