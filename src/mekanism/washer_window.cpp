// SPDX-License-Identifier: GPL-3.0-or-later
#include "mekanism/mekanism_windows.h"

#include "core/statement.h"

namespace qm {

// The hints sit below the boxes they name.
const FormTemplate &washerWindow()
{
    static const FormTemplate form = makeForm(
        "WasherWindow", "化学清洗机", {828, 325},
        {
            button("修改工作台配方2", {608, 16, 96, 40}, "添加化学清洗机配方"),
            gasBox("编辑框2", {24, 24, 168, 32}),
            label("标签5", {208, 24, 136, 24}, "→→→→→→→→→→→"),
            gasBox("编辑框1", {376, 24, 168, 32}),
            label("标签6", {16, 64, 336, 40}, "输入（气体）（省略模组名前缀，minecaft：water变成water）"),
            label("标签1", {392, 64, 344, 40}, "输出（气体）（省略模组名前缀，minecaft：water变成water）"),
            button("修改工作台配方1", {616, 104, 96, 40}, "删除化学清洗机配方"),
            gasBox("编辑框4", {24, 112, 168, 32}),
            label("标签3", {216, 112, 136, 24}, "→→→→→→→→→→→"),
            gasBox("编辑框3", {384, 112, 168, 32}),
            label("标签4", {24, 152, 336, 40}, "输入（气体）（省略模组名前缀，minecaft：water变成water）"),
            label("标签2", {376, 152, 344, 40}, "输出（气体）（省略模组名前缀，minecaft：water变成water）"),
            button("修改工作台配方3", {216, 200, 96, 40}, "删除化学清洗机配方"),
            gasBox("编辑框5", {24, 208, 168, 32}),
            button("修改工作台配方4", {600, 240, 96, 40}, "删除化学清洗机所有配方"),
            label("标签7", {8, 248, 344, 40}, "输出（气体）（省略模组名前缀，minecaft：water变成water）"),
        },
        {
            on("修改工作台配方2", appendToMekanismScript({"mods.mekanism.chemical.washer.addRecipe(<gas:",
                                                          ctl("编辑框2"), ">, <gas:", ctl("编辑框1"), ">);\r\n"})),
            on("修改工作台配方1", appendToMekanismScript({"mods.mekanism.chemical.washer.removeRecipe(<gas:",
                                                          ctl("编辑框3"), ">, <gas:", ctl("编辑框4"), ">);\r\n"})),
            on("修改工作台配方3",
               appendToMekanismScript({"mods.mekanism.chemical.washer.removeRecipe(<gas:", ctl("编辑框5"), ">);\r\n"})),
            on("修改工作台配方4", appendToMekanismScript({"mods.mekanism.chemical.washer.removeAllRecipes();\r\n"})),
        });
    return form;
}

} // namespace qm
