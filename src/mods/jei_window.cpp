// SPDX-License-Identifier: GPL-3.0-or-later
#include "mods/mod_windows.h"

#include "core/statement.h"

namespace qm {

// JEI's own script methods: what JEI lists, hides and describes.
const FormTemplate &jeiWindow()
{
    static const FormTemplate form = makeForm(
        "JeiWindow", "JEI", {786, 610},
        {
            button("按钮1", {8, 8, 112, 40}, "移除并隐藏"),
            label("标签1", {128, 8, 136, 40}, "物品id或矿物词典"),
            itemOrOreBox("编辑框2", {264, 16, 216, 24}),
            checkBox("选择框1", {496, 16, 72, 24}, "批量导入"),
            label("标签8", {576, 8, 192, 40}, "删除它的全部合成并在JEI里隐藏"),
            button("按钮2", {8, 64, 112, 40}, "隐藏物品"),
            label("标签2", {128, 64, 136, 40}, "物品id"),
            itemBox("编辑框3", {264, 72, 216, 24}),
            checkBox("选择框2", {496, 72, 72, 24}, "批量导入"),
            label("标签9", {576, 64, 192, 40}, "只在JEI里隐藏，合成不变"),
            button("按钮3", {8, 120, 112, 40}, "添加物品"),
            label("标签3", {128, 120, 136, 40}, "物品id"),
            itemBox("编辑框4", {264, 128, 216, 24}),
            button("按钮4", {8, 176, 112, 40}, "隐藏分类"),
            label("标签4", {128, 176, 136, 40}, "分类UID"),
            // A category's UID, no game ID.
            editBox("编辑框5", {264, 184, 216, 24}),
            label("标签5", {496, 176, 272, 40}, "如minecraft.crafting、\r\nminecraft.smelting"),
            button("按钮5", {8, 232, 112, 40}, "添加描述"),
            label("标签6", {128, 232, 136, 40}, "物品id或矿物词典"),
            itemOrOreBox("编辑框6", {264, 240, 216, 24}),
            label("标签7", {128, 288, 136, 40}, "描述文字"),
            editBox("编辑框7", {264, 296, 504, 24}),
            button("按钮6", {8, 344, 256, 40}, "完成并导出为zs文件"),
            label("标签10", {280, 344, 488, 40},
                  "勾选“批量导入”时，上次批量导入的每个id各写一句，\r\n不用左边方框里的id"),
            multiLineBox("编辑框1", {8, 400, 760, 160}, ScrollBar::Vertical, ControlFlag::HoldsScript),
        },
        {
            on("按钮1",
               batched("选择框1", "编辑框2", "编辑框1", {{"mods.jei.JEI.removeAndHide(<", batchId(), ">);\r\n"}})),
            on("按钮2", batched("选择框2", "编辑框3", "编辑框1", {{"mods.jei.JEI.hide(<", batchId(), ">);\r\n"}})),
            on("按钮3", appendToBox("编辑框1", {"mods.jei.JEI.addItem(<", ctl("编辑框4"), ">);\r\n"})),
            on("按钮4",
               appendToBox("编辑框1", {"mods.jei.JEI.hideCategory(\"", escaped("编辑框5").unquoted(), "\");\r\n"})),
            on("按钮5", appendToBox("编辑框1", {"mods.jei.JEI.addDescription(<", ctl("编辑框6"), ">,\"",
                                                escaped("编辑框7"), "\");\r\n"})),
            on("按钮6", finishAndExport("编辑框1")),
        });
    return form;
}

} // namespace qm
