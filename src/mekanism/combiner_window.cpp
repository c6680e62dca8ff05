// SPDX-License-Identifier: GPL-3.0-or-later
#include "mekanism/mekanism_windows.h"

#include "core/statement.h"

namespace qm {

// Main input × quantity and an extra input make the product. The removal's quantity box, in the same spot,
// multiplies the product instead.
const FormTemplate &combinerWindow()
{
    static const FormTemplate form = makeForm(
        "CombinerWindow", "融合机", {556, 454},
        {
            label("标签3", {48, 8, 72, 32}, "输入"),
            itemOrOreBox("编辑框1", {128, 8, 168, 32}),
            label("标签5", {376, 16, 88, 32}, "成品"),
            label("标签4", {48, 40, 72, 32}, "数量"),
            intBox("编辑框4", {128, 40, 72, 32}, "1"),
            itemBox("编辑框3", {352, 56, 168, 32}),
            label("标签1", {312, 64, 24, 24}, "→"),
            label("标签2", {208, 104, 24, 24}, "↑"),
            button("修改工作台配方10", {360, 112, 96, 40}, "添加融合机配方"),
            label("标签6", {56, 136, 64, 40}, "输入"),
            itemOrOreBox("编辑框2", {128, 144, 168, 32}),

            label("标签10", {48, 192, 72, 32}, "输入"),
            itemOrOreBox("编辑框8", {128, 192, 168, 32}),
            label("标签9", {376, 200, 88, 32}, "成品"),
            label("标签7", {48, 224, 72, 32}, "数量"),
            intBox("编辑框5", {128, 224, 72, 32}, "1"),
            itemBox("编辑框6", {352, 240, 168, 32}),
            label("标签12", {312, 248, 24, 24}, "→"),
            label("标签11", {208, 288, 24, 24}, "↑"),
            button("修改工作台配方1", {360, 296, 96, 40}, "删除融合机配方"),
            label("标签8", {56, 320, 64, 40}, "输入"),
            itemOrOreBox("编辑框7", {128, 328, 168, 32}),

            button("修改工作台配方2", {240, 376, 96, 40}, "删除融合机配方"),
            button("修改工作台配方3", {360, 376, 96, 40}, "删除融合机所有配方"),
            itemBox("编辑框9", {48, 384, 168, 32}),
        },
        {
            on("修改工作台配方10",
               appendToMekanismScript({"mods.mekanism.combiner.addRecipe(<", ctl("编辑框1"), "> * ", ctl("编辑框4"),
                                       ", <", ctl("编辑框2"), ">, <", ctl("编辑框3"), ">);\r\n"})),
            on("修改工作台配方1",
               appendToMekanismScript({"mods.mekanism.combiner.removeRecipe(<", ctl("编辑框6"), "> * ", ctl("编辑框5"),
                                       ", <", ctl("编辑框8"), ">, <", ctl("编辑框7"), ">);\r\n"})),
            on("修改工作台配方2",
               appendToMekanismScript({"mods.mekanism.combiner.removeRecipe(<", ctl("编辑框9"), ">);\r\n"})),
            on("修改工作台配方3", appendToMekanismScript({"mods.mekanism.combiner.removeAllRecipes();\r\n"})),
        });
    return form;
}

} // namespace qm
