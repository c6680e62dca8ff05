// SPDX-License-Identifier: GPL-3.0-or-later
#include "mekanism/mekanism_windows.h"

#include "core/statement.h"

namespace qm {

const FormTemplate &separatorWindow()
{
    static const FormTemplate form = makeForm(
        "SeparatorWindow", "电解分离器", {1048, 364},
        {
            label("标签2", {552, 8, 296, 40}, "输出（省略模组名前缀，minecaft：water变成water）"),
            gasBox("编辑框3", {856, 16, 168, 32}),
            label("标签5", {24, 40, 296, 40}, "输入（省略模组名前缀，minecaft：water变成water）"),
            fluidBox("编辑框1", {320, 40, 168, 32}),
            label("标签1", {520, 56, 24, 24}, "→"),
            label("标签3", {552, 64, 296, 40}, "输出（省略模组名前缀，minecaft：water变成water）"),
            gasBox("编辑框2", {856, 72, 168, 32}),
            label("标签4", {272, 80, 72, 32}, "耗电（rf）"),
            numberBox("编辑框4", {352, 80, 72, 32}, "1000"),
            button("修改工作台配方10", {32, 88, 96, 40}, "添加电解分离器配方"),
            label("标签8", {552, 128, 296, 40}, "输出（省略模组名前缀，minecaft：water变成water）"),
            gasBox("编辑框7", {856, 136, 168, 32}),
            label("标签7", {24, 160, 296, 40}, "输入（省略模组名前缀，minecaft：water变成water）"),
            fluidBox("编辑框8", {320, 160, 168, 32}),
            label("标签10", {520, 176, 24, 24}, "→"),
            label("标签6", {552, 184, 296, 40}, "输出（省略模组名前缀，minecaft：water变成water）"),
            gasBox("编辑框5", {856, 192, 168, 32}),
            button("修改工作台配方1", {32, 208, 96, 40}, "删除电解分离器配方"),
            button("修改工作台配方2", {512, 272, 96, 40}, "删除电解分离器配方"),
            button("修改工作台配方3", {640, 272, 96, 40}, "删除电解分离器所有配方"),
            label("标签9", {24, 280, 296, 40}, "输入（省略模组名前缀，minecaft：water变成water）"),
            fluidBox("编辑框6", {320, 280, 168, 32}),
        },
        {
            // The energy goes in bare, without a space before it; 编辑框3 is the first output gas.
            on("修改工作台配方10", appendToMekanismScript({"mods.mekanism.separator.addRecipe(<liquid:", ctl("编辑框1"),
                                                           ">,", ctl("编辑框4"), ", <gas:", ctl("编辑框3"),
                                                           ">, <gas:", ctl("编辑框2"), ">);\r\n"})),
            on("修改工作台配方1",
               appendToMekanismScript({"mods.mekanism.separator.removeRecipe(<liquid:", ctl("编辑框8"),
                                       ">, <gas:", ctl("编辑框7"), ">, <gas:", ctl("编辑框5"), ">);\r\n"})),
            on("修改工作台配方2",
               appendToMekanismScript({"mods.mekanism.separator.removeRecipe(<liquid:", ctl("编辑框6"), ">);\r\n"})),
            on("修改工作台配方3", appendToMekanismScript({"mods.mekanism.separator.removeAllRecipes();\r\n"})),
        });
    return form;
}

} // namespace qm
