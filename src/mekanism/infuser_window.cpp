// SPDX-License-Identifier: GPL-3.0-or-later
#include "mekanism/mekanism_windows.h"

#include "core/statement.h"

namespace qm {

namespace {

// The infusion types, quoted: a picked item enters the statement as a string literal, a typed text as typed.
ControlSpec infusionType(const char *name, QRect geometry)
{
    return comboBox(name, geometry, ComboStyle::Editable,
                    {"\"OBSIDIAN\"", "\"BIO\"", "\"FUNGI\"", "\"REDSTONE\"", "\"DIAMOND\"", "\"TIN\"", "\"CARBON\""});
}

} // namespace

// The removal row shows quantity boxes that no statement reads.
const FormTemplate &infuserWindow()
{
    static const FormTemplate form = makeForm(
        "InfuserWindow", "冶金灌注机", {886, 338},
        {
            button("修改工作台配方8", {8, 8, 96, 40}, "创建冶金灌注机配方"),
            label("标签2", {360, 16, 40, 32}, "输入"),
            itemOrOreBox("编辑框1", {416, 16, 168, 32}),
            label("标签5", {640, 16, 40, 32}, "成品"),
            itemBox("编辑框3", {688, 16, 168, 32}),
            label("标签1", {112, 24, 112, 24}, "选择注入材料"),
            infusionType("组合框1", {224, 24, 120, 20}),
            label("标签3", {432, 56, 72, 32}, "数量"),
            intBox("编辑框2", {512, 56, 72, 32}, "1"),
            label("标签6", {600, 56, 24, 24}, "→"),
            label("标签4", {640, 56, 72, 32}, "数量"),
            intBox("编辑框4", {720, 56, 72, 32}, "1"),
            label("标签13", {400, 96, 104, 32}, "注入材料消耗数量"),
            intBox("编辑框9", {512, 96, 72, 32}, "10"),

            button("修改工作台配方2", {8, 144, 96, 40}, "删除冶金灌注机配方"),
            label("标签10", {360, 152, 40, 32}, "输入"),
            itemOrOreBox("编辑框8", {416, 152, 168, 32}),
            label("标签9", {640, 152, 40, 32}, "成品"),
            itemBox("编辑框7", {688, 152, 168, 32}),
            label("标签12", {112, 160, 112, 24}, "选择注入材料"),
            infusionType("组合框2", {224, 160, 120, 20}),
            label("标签7", {432, 192, 72, 32}, "数量"),
            editBox("编辑框5", {512, 192, 72, 32}, "1"),
            label("标签11", {600, 192, 24, 24}, "→"),
            label("标签8", {640, 192, 72, 32}, "数量"),
            editBox("编辑框6", {720, 192, 72, 32}, "1"),

            button("修改工作台配方1", {248, 232, 96, 40}, "删除冶金灌注机配方"),
            button("修改工作台配方3", {400, 232, 96, 40}, "删除所有冶金灌注机配方"),
            label("标签14", {16, 240, 40, 32}, "成品"),
            itemBox("编辑框10", {64, 240, 168, 32}),
        },
        {
            on("修改工作台配方8", appendToMekanismScript({"mods.mekanism.infuser.addRecipe(", ctl("组合框1"), ",",
                                                          ctl("编辑框9"), ", <", ctl("编辑框1"), "> * ", ctl("编辑框2"),
                                                          ", <", ctl("编辑框3"), "> * ", ctl("编辑框4"), ");\r\n"})),
            on("修改工作台配方2", appendToMekanismScript({"mods.mekanism.infuser.removeRecipe(<", ctl("编辑框7"),
                                                          ">, <", ctl("编辑框8"), ">,", ctl("组合框2"), ");\r\n"})),
            on("修改工作台配方1",
               appendToMekanismScript({"mods.mekanism.infuser.removeRecipe(<", ctl("编辑框10"), ">);\r\n"})),
            on("修改工作台配方3", appendToMekanismScript({"mods.mekanism.infuser.removeAllRecipes();\r\n"})),
        });
    return form;
}

} // namespace qm
