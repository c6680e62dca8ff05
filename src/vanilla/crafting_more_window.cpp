// SPDX-License-Identifier: GPL-3.0-or-later
#include "vanilla/vanilla_windows.h"

#include "core/statement.h"

namespace qm {

namespace {

// method + "('CTa" + name + "',<" + output + ">*" + count + "," + ingredients + ");\r\n". The name, typed
// by the user, is escaped inside its quotes; a fresh suffix follows it.
Statement namedRecipe(const char *method, const Statement &ingredients)
{
    Statement head{method, "('CTa", escaped("编辑框4"), "',<", ctl("编辑框13"), ">*", ctl("编辑框5"), ","};
    return head + ingredients + Statement{");\r\n"};
}

} // namespace

const FormTemplate &craftingMoreWindow()
{
    static const FormTemplate form = makeForm(
        "CraftingMoreWindow", "工作台（更多）", {786, 626},
        {
            button("移除一个配方", {16, 16, 112, 40}, "按名称移除配方"),
            label("标签1", {144, 16, 104, 40}, "配方名称"),
            // A recipe's registry name, which need not be any item's ID.
            editBox("编辑框2", {248, 24, 216, 24}),
            label("标签2", {480, 16, 288, 40}, "填写JEI显示的配方名称（modid:name），\r\n如minecraft:stick"),
            label("标签5", {152, 72, 544, 48},
                  "特殊要求！这里的命名ID前后要加尖括号“<>”，如\r\nminecraft:egg变为<minecraft:egg>↓"),
            button("添加一个配方1", {40, 121, 144, 40}, "添加无序配方"),
            bracketedItemOrOreBox("a", {211, 129, 136, 24}, "null"),
            bracketedItemOrOreBox("b", {355, 129, 136, 24}, "null"),
            bracketedItemOrOreBox("c", {499, 129, 136, 24}, "null"),
            label("标签3", {648, 129, 120, 88}, "无序配方：\r\n填null或留空的\r\n格子不算在内"),
            bracketedItemOrOreBox("d", {211, 161, 136, 24}, "null"),
            bracketedItemOrOreBox("e", {355, 161, 136, 24}, "null"),
            bracketedItemOrOreBox("f", {499, 161, 136, 24}, "null"),
            button("添加一个配方3", {40, 177, 144, 40}, "添加镜像有序配方"),
            bracketedItemOrOreBox("g", {211, 193, 136, 24}, "null"),
            bracketedItemOrOreBox("h", {355, 193, 136, 24}, "null"),
            bracketedItemOrOreBox("i", {499, 193, 136, 24}, "null"),
            label("标签4", {355, 225, 216, 24}, "合成↓(这里不需要填\"<>\")"),
            label("标签6", {40, 256, 112, 24}, "合成名称（必填）"),
            editBox("编辑框4", {152, 252, 128, 32}),
            itemBox("编辑框13", {355, 256, 136, 24}, "必填"),
            label("标签7", {504, 256, 48, 24}, "数量"),
            intBox("编辑框5", {552, 256, 136, 24}, "1"),
            button("添加一个配方2", {16, 304, 752, 48}, "必点！把代码写入到总变量"),
            multiLineBox("编辑框1", {16, 368, 752, 208}, ScrollBar::Vertical, ControlFlag::HoldsScript),
        },
        {
            on("移除一个配方",
               appendToBox("编辑框1", {"recipes.removeByRecipeName(\"", escaped("编辑框2").unquoted(), "\");\r\n"})),
            on("添加一个配方1",
               appendNamedRecipe("编辑框1", "编辑框4",
                                 namedRecipe("recipes.addShapeless",
                                             {"[", cells({"a", "b", "c", "d", "e", "f", "g", "h", "i"}), "]"}))),
            on("添加一个配方3",
               appendNamedRecipe("编辑框1", "编辑框4", namedRecipe("recipes.addShapedMirrored", gridRows()))),
            on("添加一个配方2", commitToPayload("编辑框1")),
        });
    return form;
}

} // namespace qm
