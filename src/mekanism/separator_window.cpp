// SPDX-License-Identifier: GPL-3.0-or-later
#include "mekanism_windows.h"

#include "statement.h"

namespace qm {

namespace {

// A liquid splits into two gases; the add row and the detailed removal row share this layout.
struct SeparatorRow
{
    int top;
    const char *firstLabel, *first; // first output gas, the upper box
    const char *inputLabel, *input; // input liquid
    const char *arrow;
    const char *secondLabel, *second; // second output gas
    const char *button;
};

QList<ControlSpec> rowControls(const SeparatorRow &row, const char *caption)
{
    const int y = row.top;
    return {
        label(row.firstLabel, {552, y, 296, 40}, "输出（省略模组名前缀，minecaft：water变成water）"),
        editBox(row.first, {856, y + 8, 168, 32}),
        label(row.inputLabel, {24, y + 32, 296, 40}, "输入（省略模组名前缀，minecaft：water变成water）"),
        editBox(row.input, {320, y + 32, 168, 32}),
        label(row.arrow, {520, y + 48, 24, 24}, "→"),
        label(row.secondLabel, {552, y + 56, 296, 40}, "输出（省略模组名前缀，minecaft：water变成water）"),
        editBox(row.second, {856, y + 64, 168, 32}),
        button(row.button, {32, y + 80, 96, 40}, caption),
    };
}

} // namespace

const FormTemplate &separatorWindow()
{
    static const SeparatorRow add{8,       "标签2", "编辑框3", "标签5",           "编辑框1",
                                  "标签1", "标签3", "编辑框2", "修改工作台配方10"};
    static const SeparatorRow removal{128,      "标签8", "编辑框7", "标签7",          "编辑框8",
                                      "标签10", "标签6", "编辑框5", "修改工作台配方1"};
    static const FormTemplate form = makeForm(
        "SeparatorWindow", "电解分离器", {1048, 364},
        rowControls(add, "添加电解分离器配方") + rowControls(removal, "删除电解分离器配方")
            + QList<ControlSpec>{
                label("标签4", {272, 80, 72, 32}, "耗电（rf）"),
                editBox("编辑框4", {352, 80, 72, 32}, "1000"),
                button("修改工作台配方2", {512, 272, 96, 40}, "删除电解分离器配方"),
                button("修改工作台配方3", {640, 272, 96, 40}, "删除电解分离器所有配方"),
                label("标签9", {24, 280, 296, 40}, "输入（省略模组名前缀，minecaft：water变成water）"),
                editBox("编辑框6", {320, 280, 168, 32}),
            },
        {
            // The energy goes in bare, without a space before it.
            on("修改工作台配方10", appendToMekanismScript({"mods.mekanism.separator.addRecipe(<liquid:", ctl("编辑框1"),
                                                          ">,", ctl("编辑框4"), ", <gas:", ctl("编辑框3"), ">, <gas:",
                                                          ctl("编辑框2"), ">);\r\n"})),
            on("修改工作台配方1", appendToMekanismScript({"mods.mekanism.separator.removeRecipe(<liquid:", ctl("编辑框8"),
                                                         ">, <gas:", ctl("编辑框7"), ">, <gas:", ctl("编辑框5"),
                                                         ">);\r\n"})),
            on("修改工作台配方2",
               appendToMekanismScript({"mods.mekanism.separator.removeRecipe(<liquid:", ctl("编辑框6"), ">);\r\n"})),
            on("修改工作台配方3", appendToMekanismScript({"mods.mekanism.separator.removeAllRecipes();\r\n"})),
        });
    return form;
}

} // namespace qm
