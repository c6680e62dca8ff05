// SPDX-License-Identifier: GPL-3.0-or-later
#include "mods/mod_windows.h"

#include "mods/stage_import.h"

namespace qm {

const FormTemplate &gameStage2Window()
{
    static const FormTemplate form =
        makeForm("GameStage2Window", "GameStage2", {728, 359},
                 {
                     button("修改工作台配方6", {8, 8, 96, 40}, "添加限制"),
                     label("标签1", {112, 8, 112, 40}, "没有这个阶段的玩家"),
                     label("标签2", {376, 8, 112, 40}, "看不见方块"),
                     editBox("编辑框6", {232, 16, 136, 24}),
                     itemOrOreBox("编辑框1", {496, 16, 136, 24}),
                     checkBox("选择框2", {640, 16, 72, 24}, "批量导入"),
                     button("修改工作台配方1", {8, 64, 96, 40}, "添加限制"),
                     label("标签4", {112, 64, 112, 40}, "没有这个阶段的玩家"),
                     label("标签3", {376, 64, 112, 40}, "看不见物品"),
                     editBox("编辑框4", {232, 72, 136, 24}),
                     itemOrOreBox("编辑框3", {496, 72, 136, 24}),
                     checkBox("选择框1", {640, 72, 72, 24}, "批量导入"),
                     button("添加维度限制3", {8, 120, 96, 40}, "导入阶段"),
                     button("修改工作台配方7", {320, 120, 256, 40}, "完成并导出为zs文件"),
                     editBox("编辑框8", {112, 128, 168, 24}),
                     multiLineBox("编辑框2", {8, 176, 704, 136}, ScrollBar::None, ControlFlag::HoldsScript),
                 },
                 {
                     on("修改工作台配方6", batched("选择框2", "编辑框1", "编辑框2",
                                                   {{"mods.orestages.OreStages.addReplacement('",
                                                     asTypedInString("编辑框6"), "',<", batchId(), ">);\r\n"}})),
                     on("修改工作台配方1", batched("选择框1", "编辑框3", "编辑框2",
                                                   {{"mods.ItemStages.setUnfamiliarName('", asTypedInString("编辑框4"),
                                                     "',<", batchId(), ">);\r\n"}})),
                     on("添加维度限制3", appendToBox("编辑框2", stageImport("编辑框8"))),
                     on("修改工作台配方7", finishAndExport("编辑框2")),
                 });
    return form;
}

} // namespace qm
