// SPDX-License-Identifier: GPL-3.0-or-later
#include "mekanism/mekanism_windows.h"

#include "core/statement.h"

namespace qm {

const FormTemplate &oxidizerWindow()
{
    static const FormTemplate form = makeForm(
        "OxidizerWindow", "化学氧化机", {579, 357},
        {
            label("标签6", {208, 24, 344, 40}, "输出（气体）（省略模组名前缀，minecaft：water变成water）"),
            button("修改工作台配方1", {464, 64, 96, 40}, "添加化学氧化机配方"),
            label("标签3", {16, 72, 56, 32}, "输入"),
            itemOrOreBox("编辑框1", {96, 72, 168, 32}),
            gasBox("编辑框2", {296, 72, 168, 32}),
            label("标签1", {264, 80, 24, 24}, "→"),
            label("标签2", {208, 120, 344, 40}, "输出（气体）（省略模组名前缀，minecaft：water变成water）"),
            button("修改工作台配方2", {464, 160, 96, 40}, "删除化学氧化机配方"),
            label("标签4", {16, 168, 64, 32}, "输入"),
            itemOrOreBox("编辑框4", {96, 168, 168, 32}),
            gasBox("编辑框3", {296, 168, 168, 32}),
            label("标签5", {264, 176, 24, 24}, "→"),
            label("标签7", {56, 232, 296, 40}, "输出（省略模组名前缀，minecaft：water变成water）"),
            button("修改工作台配方3", {264, 272, 96, 40}, "删除化学氧化机配方"),
            button("修改工作台配方4", {424, 272, 96, 40}, "删除化学氧化机所有配方"),
            gasBox("编辑框5", {96, 280, 168, 32}),
        },
        {
            on("修改工作台配方1", appendToMekanismScript({"mods.mekanism.chemical.oxidizer.addRecipe(<", ctl("编辑框1"),
                                                          ">, <gas:", ctl("编辑框2"), ">);\r\n"})),
            on("修改工作台配方2", appendToMekanismScript({"mods.mekanism.chemical.oxidizer.removeRecipe(<gas:",
                                                          ctl("编辑框3"), ">, <", ctl("编辑框4"), ">);\r\n"})),
            on("修改工作台配方3", appendToMekanismScript({"mods.mekanism.chemical.oxidizer.removeRecipe(<gas:",
                                                          ctl("编辑框5"), ">);\r\n"})),
            on("修改工作台配方4", appendToMekanismScript({"mods.mekanism.chemical.oxidizer.removeAllRecipes();\r\n"})),
        });
    return form;
}

} // namespace qm
