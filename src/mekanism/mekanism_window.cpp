// SPDX-License-Identifier: GPL-3.0-or-later
#include "mekanism/mekanism_windows.h"

#include "core/statement.h"

namespace qm {

namespace {

const char inputHint[] = "输入（省略模组名前缀，minecaft：water变成water）";
const char productHint[] = "成品（省略模组名前缀，minecaft：water变成water）";

} // namespace

// The chemical machines: crystallizer (top band), dissolution chamber (middle), chemical infuser (bottom).
const FormTemplate &mekanismWindow()
{
    static const FormTemplate form = makeForm(
        "MekanismWindow", "通用机械魔改", {1110, 662},
        {
            button("修改工作台配方10", {8, 8, 96, 40}, "化学结晶器魔改"),
            label("标签1", {112, 8, 296, 40}, inputHint),
            label("标签3", {560, 8, 48, 40}, "成品"),
            button("按钮1", {992, 8, 104, 40}, "打开终端查看代码"),
            gasBox("编辑框2", {416, 16, 136, 24}),
            itemBox("编辑框3", {600, 16, 136, 24}),
            button("修改工作台配方2", {8, 56, 96, 40}, "删除配方-化学结晶器"),
            label("标签5", {112, 56, 296, 40}, inputHint),
            label("标签4", {560, 56, 48, 40}, "成品"),
            button("按钮3", {992, 56, 104, 40}, "导出"),
            gasBox("编辑框5", {416, 64, 136, 24}),
            itemBox("编辑框4", {600, 64, 136, 24}),
            button("修改工作台配方1", {8, 104, 96, 40}, "删除配方-化学结晶器"),
            label("标签2", {120, 104, 48, 40}, "成品"),
            button("修改工作台配方3", {320, 104, 96, 40}, "删除所有配方-化学结晶器"),
            itemBox("编辑框1", {160, 112, 136, 24}),

            button("修改工作台配方7", {8, 160, 96, 40}, "化学溶解室魔改"),
            label("标签9", {112, 160, 48, 40}, "输入"),
            label("标签10", {320, 160, 296, 40}, productHint),
            itemOrOreBox("编辑框10", {168, 168, 136, 24}),
            gasBox("编辑框9", {616, 168, 136, 24}),
            button("修改工作台配方5", {8, 208, 96, 40}, "删除配方-化学溶解室"),
            label("标签6", {112, 208, 48, 40}, "输入"),
            label("标签7", {320, 208, 296, 40}, productHint),
            gasBox("编辑框7", {168, 216, 136, 24}),
            itemOrOreBox("编辑框6", {616, 216, 136, 24}),
            button("修改工作台配方6", {8, 256, 96, 40}, "删除配方-化学溶解室"),
            label("标签8", {112, 256, 296, 40}, productHint),
            button("修改工作台配方4", {560, 256, 96, 40}, "删除所有配方-化学溶解室"),
            gasBox("编辑框8", {408, 264, 136, 24}),

            button("修改工作台配方12", {8, 304, 96, 40}, "化学灌注器魔改"),
            label("标签14", {112, 304, 288, 40}, inputHint),
            label("标签16", {544, 304, 288, 40}, inputHint),
            gasBox("编辑框15", {408, 312, 136, 24}),
            gasBox("编辑框16", {832, 312, 136, 24}),
            label("标签15", {104, 360, 296, 40}, productHint),
            gasBox("编辑框17", {408, 368, 136, 24}),
            button("修改工作台配方8", {8, 400, 96, 40}, "删除配方-化学灌注器"),
            label("标签12", {112, 400, 288, 40}, inputHint),
            label("标签11", {544, 400, 288, 40}, inputHint),
            gasBox("编辑框13", {408, 408, 136, 24}),
            gasBox("编辑框11", {832, 408, 136, 24}),
            label("标签13", {112, 456, 296, 40}, productHint),
            gasBox("编辑框12", {408, 464, 136, 24}),
            button("修改工作台配方11", {8, 504, 96, 40}, "删除配方-化学灌注器"),
            label("标签17", {112, 504, 296, 40}, productHint),
            button("修改工作台配方9", {560, 504, 96, 40}, "删除所有配方-化学灌注器"),
            gasBox("编辑框14", {408, 512, 136, 24}),
            button("按钮2", {744, 536, 264, 72}, "更多"),
        },
        {
            on("修改工作台配方10", appendToMekanismScript({"mods.mekanism.chemical.crystallizer.addRecipe(<gas:",
                                                           ctl("编辑框2"), ">, <", ctl("编辑框3"), ">);\r\n"})),
            on("修改工作台配方2", appendToMekanismScript({"mods.mekanism.chemical.crystallizer.removeRecipe(<",
                                                          ctl("编辑框4"), ">, <gas:", ctl("编辑框5"), ">);\r\n"})),
            on("修改工作台配方1", appendToMekanismScript({"mods.mekanism.chemical.crystallizer.removeRecipe(<",
                                                          ctl("编辑框1"), ">);\r\n"})),
            on("修改工作台配方3",
               appendToMekanismScript({"mods.mekanism.chemical.crystallizer.removeAllRecipes();\r\n"})),
            on("修改工作台配方7", appendToMekanismScript({"mods.mekanism.chemical.dissolution.addRecipe(<",
                                                          ctl("编辑框10"), ">, <gas:", ctl("编辑框9"), ">);\r\n"})),
            on("修改工作台配方5", appendToMekanismScript({"mods.mekanism.chemical.dissolution.removeRecipe(<gas:",
                                                          ctl("编辑框7"), ">, <", ctl("编辑框6"), ">);\r\n"})),
            on("修改工作台配方6", appendToMekanismScript({"mods.mekanism.chemical.dissolution.removeRecipe(<gas:",
                                                          ctl("编辑框8"), ">);\r\n"})),
            on("修改工作台配方4",
               appendToMekanismScript({"mods.mekanism.chemical.dissolution.removeAllRecipes();\r\n"})),
            on("修改工作台配方12",
               appendToMekanismScript({"mods.mekanism.chemical.infuser.addRecipe(<gas:", ctl("编辑框15"),
                                       ">,<gas:", ctl("编辑框16"), ">,<gas:", ctl("编辑框17"), ">);\r\n"})),
            on("修改工作台配方8",
               appendToMekanismScript({"mods.mekanism.chemical.infuser.removeRecipe(<gas:", ctl("编辑框12"),
                                       ">, <gas:", ctl("编辑框13"), ">, <gas:", ctl("编辑框11"), ">);\r\n"})),
            on("修改工作台配方11", appendToMekanismScript({"mods.mekanism.chemical.infuser.removeRecipe(<gas:",
                                                           ctl("编辑框14"), ">);\r\n"})),
            on("修改工作台配方9", appendToMekanismScript({"mods.mekanism.chemical.infuser.removeAllRecipes();\r\n"})),
            on("按钮1", opens("CodeTerminalWindow")),
            on("按钮3", finishAndExport(&RunState::MekanismScript)),
            on("按钮2", opens("MekMachineSelectWindow")),
        });
    return form;
}

} // namespace qm
