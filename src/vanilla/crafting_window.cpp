// SPDX-License-Identifier: GPL-3.0-or-later
#include "vanilla/vanilla_windows.h"

#include "core/statement.h"

namespace qm {

namespace {

// The recipe is named "CTa" + the typed name (escaped) + a fresh suffix.
const Statement shapedRecipe = shapedOverGrid("recipes.addShaped('CTa", "编辑框4", "编辑框13", "编辑框5");

} // namespace

const FormTemplate &craftingWindow()
{
    static const FormTemplate form = makeForm(
        "CraftingWindow", "合成", {786, 691},
        {
            button("移除一个配方", {32, 16, 112, 48}, "移除一个配方"),
            label("标签1", {296, 24, 48, 40}, "Output"),
            label("标签2", {496, 24, 48, 40}, "Input"),
            comboBox("组合框1", {152, 32, 136, 20}, ComboStyle::Editable,
                     {"删除一个无序合成", "删除一个有序合成", "移除这个物品的所有合成方式"}),
            itemBox("编辑框2", {352, 32, 136, 24}),
            itemOrOreBox("编辑框3", {552, 32, 136, 24}),
            label("标签3", {40, 72, 656, 16},
                  "注释：删除这个物品所有合成方式只需要填写Output,其他模式要填写Output与Input，"
                  "会删除用Input合成Output的合成方式"),
            label("标签5", {152, 120, 544, 48},
                  "特殊要求！这里的命名ID前后要加尖括号“<>”，如\r\nminecraft:egg变为<minecraft:egg>↓"),
            bracketedItemOrOreBox("a", {211, 177, 136, 24}, "null"),
            bracketedItemOrOreBox("b", {355, 177, 136, 24}, "null"),
            bracketedItemOrOreBox("c", {499, 177, 136, 24}, "null"),
            bracketedItemOrOreBox("d", {211, 209, 136, 24}, "null"),
            bracketedItemOrOreBox("e", {355, 209, 136, 24}, "null"),
            bracketedItemOrOreBox("f", {499, 209, 136, 24}, "null"),
            bracketedItemOrOreBox("g", {211, 241, 136, 24}, "null"),
            bracketedItemOrOreBox("h", {355, 241, 136, 24}, "null"),
            bracketedItemOrOreBox("i", {499, 241, 136, 24}, "null"),
            button("添加一个配方1", {75, 249, 112, 48}, "添加一个配方"),
            label("标签4", {391, 281, 216, 24}, "合成↓(这里不需要填\"<>\")"),
            intBox("编辑框5", {608, 304, 136, 24}, "1"),
            editBox("编辑框4", {152, 312, 128, 32}),
            label("标签7", {504, 312, 104, 24}, "数量"),
            itemBox("编辑框13", {355, 313, 136, 24}, "必填"),
            label("标签6", {48, 320, 104, 24}, "合成名称（必填）"),
            button("添加一个配方2", {16, 361, 752, 48}, "必点！把代码写入到总变量"),
            multiLineBox("编辑框1", {16, 433, 752, 208}, ScrollBar::Vertical, ControlFlag::HoldsScript),
        },
        {
            on("移除一个配方",
               whenText("组合框1",
                        {
                            {"移除这个物品的所有合成方式",
                             appendToBox("编辑框1", {"recipes.remove(<", ctl("编辑框2"), ">,false);\r\n"})},
                            {"删除一个无序合成", appendToBox("编辑框1", {"recipes.removeShapeless(<", ctl("编辑框2"),
                                                                         ">,<", ctl("编辑框3"), ">,false);\r\n"})},
                            {"删除一个有序合成", appendToBox("编辑框1", {"recipes.removeShaped(<", ctl("编辑框2"),
                                                                         ">,<", ctl("编辑框3"), ">);\r\n"})},
                        })),
            on("添加一个配方1", appendNamedRecipe("编辑框1", "编辑框4", shapedRecipe)),
            on("添加一个配方2", commitToPayload("编辑框1")),
        });
    return form;
}

} // namespace qm
