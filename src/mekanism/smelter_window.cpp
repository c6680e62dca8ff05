// SPDX-License-Identifier: GPL-3.0-or-later
#include "mekanism/mekanism_windows.h"

#include "core/statement.h"

namespace qm {

// Input → product; the box left of each arrow is the input.
const FormTemplate &smelterWindow()
{
    static const FormTemplate form =
        makeForm("SmelterWindow", "充能冶炼炉", {575, 189},
                 {
                     button("修改工作台配方10", {456, 8, 96, 40}, "添加充能冶炼炉配方"),
                     itemOrOreBox("编辑框1", {8, 16, 168, 32}),
                     label("标签1", {192, 16, 24, 24}, "→"),
                     label("标签5", {216, 16, 40, 32}, "成品"),
                     itemBox("编辑框3", {264, 16, 168, 32}),
                     button("修改工作台配方1", {456, 56, 96, 40}, "删除充能冶炼炉配方"),
                     itemOrOreBox("编辑框6", {8, 64, 168, 32}),
                     label("标签8", {192, 64, 24, 24}, "→"),
                     label("标签6", {216, 64, 40, 32}, "成品"),
                     itemBox("编辑框5", {264, 64, 168, 32}),
                     button("修改工作台配方2", {192, 104, 96, 40}, "删除充能冶炼炉配方"),
                     button("修改工作台配方3", {312, 104, 96, 40}, "删除充能冶炼炉全部配方"),
                     itemOrOreBox("编辑框7", {8, 112, 168, 32}),
                 },
                 {
                     on("修改工作台配方10", appendToMekanismScript({"mods.mekanism.smelter.addRecipe(<", ctl("编辑框1"),
                                                                    ">, <", ctl("编辑框3"), ">);\r\n"})),
                     on("修改工作台配方1", appendToMekanismScript({"mods.mekanism.smelter.removeRecipe(<",
                                                                   ctl("编辑框6"), ">, <", ctl("编辑框5"), ">);\r\n"})),
                     on("修改工作台配方2",
                        appendToMekanismScript({"mods.mekanism.smelter.removeRecipe(<", ctl("编辑框7"), ">);\r\n"})),
                     on("修改工作台配方3", appendToMekanismScript({"mods.mekanism.smelter.removeAllRecipes();\r\n"})),
                 });
    return form;
}

} // namespace qm
