// SPDX-License-Identifier: GPL-3.0-or-later
#include "mekanism/mekanism_windows.h"

#include "core/statement.h"

namespace qm {

const FormTemplate &reactionWindow()
{
    static const FormTemplate form = makeForm(
        "ReactionWindow", "加压反应室", {1265, 233},
        {
            label("标签6", {152, 16, 360, 40}, "输入（气体）（省略模组名前缀，minecaft：water变成water）"),
            gasBox("编辑框1", {520, 16, 168, 32}),
            button("修改工作台配方10", {24, 24, 96, 40}, "添加加压反应室配方"),
            label("标签5", {776, 24, 88, 32}, "成品"),
            itemBox("编辑框3", {872, 24, 168, 32}),
            label("标签4", {776, 56, 72, 32}, "耗电（rf）"),
            numberBox("编辑框4", {856, 56, 72, 32}, "1000"),
            label("标签7", {152, 80, 344, 40}, "输入（流体）（省略模组名前缀，minecaft：water变成water）"),
            fluidBox("编辑框5", {520, 80, 168, 32}),
            label("标签8", {776, 88, 72, 32}, "时间（tick）"),
            intBox("编辑框2", {856, 88, 72, 32}, "1000"),
            label("标签1", {720, 96, 24, 24}, "→"),
            label("标签2", {768, 120, 296, 40}, "输出（省略模组名前缀，minecaft：water变成water）"),
            gasBox("编辑框8", {1072, 120, 168, 32}),
            button("修改工作台配方1", {24, 136, 96, 40}, "删除加压反应室所有配方"),
            label("标签3", {440, 139, 72, 32}, "输入"),
            itemOrOreBox("编辑框7", {520, 144, 168, 32}),
        },
        {
            // The output gas, the energy and the duration follow without a space.
            on("修改工作台配方10", appendToMekanismScript({"mods.mekanism.reaction.addRecipe(<", ctl("编辑框7"),
                                                           ">, <liquid:", ctl("编辑框5"), ">, <gas:", ctl("编辑框1"),
                                                           ">, <", ctl("编辑框3"), ">,<gas:", ctl("编辑框8"), ">,",
                                                           ctl("编辑框4"), ",", ctl("编辑框2"), ");\r\n"})),
            on("修改工作台配方1", appendToMekanismScript({"mods.mekanism.reaction.removeAllRecipes();\r\n"})),
        });
    return form;
}

} // namespace qm
