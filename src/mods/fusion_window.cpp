// SPDX-License-Identifier: GPL-3.0-or-later
#include "mods/mod_windows.h"

#include "core/statement.h"

namespace qm {

namespace {

// A box that holds a fragment of the document: read like any other box, never shown to the user.
ControlSpec fragmentBox(const char *name, QRect geometry, const char *text)
{
    ControlSpec box = editBox(name, geometry, text);
    box.flags |= ControlFlag::OutsideView;
    return box;
}

// The document is one array: its first record opens it, every later one follows the one before.
Piece recordOpening()
{
    return ifBlank("编辑框5", "[\r\n    {\r\n", "\r\n    {\r\n");
}

Statement record(const char *modeBox, const Statement &lines, const char *closing)
{
    return Statement{recordOpening(), ctl(modeBox), "\r\n"} + lines
           + Statement{ctl("材料"), "\r\n", buf(&RunState::FusionMiddleIngredients),
                       buf(&RunState::FusionEndIngredients), closing};
}

// The record is written, and its ingredients are used up: the next record starts with none. Result, catalyst,
// energy and tier stay for the next one until they are set again.
Handler writeRecord(Statement record)
{
    return sequence({
        appendToBox("编辑框5", std::move(record)),
        assign(&RunState::FusionMiddleIngredients, {}),
        assign(&RunState::FusionEndIngredients, {}),
    });
}

// A record with its mode line, the given lines and the ingredients added since the last record. Without a mode
// picked nothing is written; a middle record leaves the array open for the next one, the end record is the last.
Handler appendRecord(const char *modeBox, const Statement &lines)
{
    return whenText("组合框2", {
                                   {"中间", writeRecord(record(modeBox, lines, "        ]\r\n    },"))},
                                   {"结尾", writeRecord(record(modeBox, lines, "        ]\r\n    }\r\n"))},
                               });
}

} // namespace

const FormTemplate &fusionWindow()
{
    static const FormTemplate form = makeForm(
        "FusionWindow", "龙之研究", {603, 682},
        {
            label("标签8", {16, 8, 528, 48}, "这里所有的物品id要添加引号（minecraft:ice变为\"minecraft:ice\"）"),
            label("标签1", {16, 56, 160, 32}, "添加合成原料（至多10个！）"),
            itemBox("编辑框1", {168, 56, 168, 32}),
            button("修改工作台配方12", {352, 56, 96, 40}, "添加中间"),
            button("修改工作台配方5", {496, 56, 96, 40}, "添加结尾"),
            label("标签2", {16, 104, 160, 32}, "添加合成导入（至多1个！）"),
            itemBox("编辑框2", {168, 104, 168, 32}),
            button("修改工作台配方1", {352, 104, 96, 40}, "添加"),
            label("标签6", {456, 104, 144, 40}, "最后一个合成原料点这个↑"),
            label("标签3", {16, 160, 160, 32}, "添加合成导出（至多1个！）"),
            itemBox("编辑框3", {168, 160, 168, 32}),
            button("修改工作台配方2", {352, 160, 96, 40}, "添加"),
            label("标签4", {8, 216, 160, 32}, "添加合成能量需求（RF）"),
            intBox("编辑框4", {168, 216, 168, 32}, "2130131"),
            button("修改工作台配方3", {352, 216, 96, 40}, "添加"),
            label("标签5", {16, 272, 160, 32}, "合成等级"),
            comboBox("组合框1", {168, 288, 168, 20}, ComboStyle::ListOnly,
                     {"\"tier\": 1,", "\"tier\": 2,", "\"tier\": 3,", "\"tier\": 4,"}),
            label("标签7", {8, 320, 528, 48}, "1为基础，2为飞龙，3为神龙，4为混沌\r\n"),
            button("修改工作台配方4", {352, 368, 96, 40}, "添加一个新合成"),
            button("修改工作台配方6", {480, 368, 96, 40}, "删除配方"),
            label("标签9", {8, 376, 184, 32}, "模式（必选）(结尾只能有一个！)"),
            comboBox("组合框2", {208, 376, 128, 20}, ComboStyle::ListOnly, {"中间", "结尾"}),
            button("修改工作台配方8", {8, 432, 256, 40}, "完成并导出为json文件(.minecraft\\config\\fusioncfg)"),
            multiLineBox("编辑框5", {0, 480, 584, 168}, ScrollBar::Vertical, ControlFlag::HoldsFusionDocument),

            fragmentBox("导入头部", {704, 40, 56, 32}, "        \"catalyst\":\""),
            fragmentBox("导入尾部", {704, 88, 56, 32}, "\","),
            fragmentBox("输出头部", {720, 152, 96, 32}, "        \"result\":\""),
            fragmentBox("输出尾部", {720, 192, 96, 32}, "\","),
            fragmentBox("添加", {712, 256, 80, 32}, "        \"mode\": \"ADD\","),
            fragmentBox("移除", {720, 296, 80, 32}, "        \"mode\": \"REMOVE\","),
            fragmentBox("能量", {696, 336, 80, 32}, "        \"energy\":"),
            fragmentBox("材料", {704, 392, 80, 32}, "        \"ingredients\": ["),
            fragmentBox("材料头部", {680, 432, 80, 32}, "            \""),
            fragmentBox("材料尾部", {712, 480, 80, 32}, "\""),
        },
        {
            on("修改工作台配方12",
               appendTo(&RunState::FusionMiddleIngredients,
                        {ctl("材料头部"), jsonEscaped("编辑框1").unquoted(), ctl("材料尾部"), ",\r\n"})),
            on("修改工作台配方5",
               appendTo(&RunState::FusionEndIngredients,
                        {ctl("材料头部"), jsonEscaped("编辑框1").unquoted(), ctl("材料尾部"), "\r\n"})),
            on("修改工作台配方1", assign(&RunState::FusionCatalystLine,
                                         {ctl("导入头部"), jsonEscaped("编辑框2").unquoted(), ctl("导入尾部")})),
            on("修改工作台配方2", assign(&RunState::FusionResultLine,
                                         {ctl("输出头部"), jsonEscaped("编辑框3").unquoted(), ctl("输出尾部")})),
            on("修改工作台配方3", assign(&RunState::FusionEnergyLine, {ctl("能量"), ctl("编辑框4"), ","})),
            on("修改工作台配方4",
               sequence({
                   assign(&RunState::FusionTierLine, {"        ", ctl("组合框1")}),
                   appendRecord("添加",
                                {buf(&RunState::FusionResultLine), "\r\n", buf(&RunState::FusionCatalystLine), "\r\n",
                                 buf(&RunState::FusionEnergyLine), "\r\n", buf(&RunState::FusionTierLine), "\r\n"}),
               })),
            // A remove record has no energy and no tier.
            on("修改工作台配方6", appendRecord("移除", {buf(&RunState::FusionResultLine), "\r\n",
                                                        buf(&RunState::FusionCatalystLine), "\r\n"})),
            on("修改工作台配方8", sequence({
                                      showMessage(Msg::FusionFileName, Msg::TitleReminder, MessageButtons::OkCancel),
                                      appendToBox("编辑框5", {"]"}),
                                      finishAndExport("编辑框5"),
                                  })),
        });
    return form;
}

} // namespace qm
