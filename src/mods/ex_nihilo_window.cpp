// SPDX-License-Identifier: GPL-3.0-or-later
#include "mods/mod_windows.h"

#include "core/statement.h"

namespace qm {

const FormTemplate &exNihiloWindow()
{
    static const FormTemplate form = makeForm(
        "ExNihiloWindow", "无中生有", {508, 378},
        {
            button("修改工作台配方7", {8, 8, 96, 40}, "添加热值"),
            label("标签7", {112, 24, 40, 24}, "方块"),
            itemBox("a", {152, 24, 136, 24}),
            label("标签1", {304, 24, 40, 24}, "热值"),
            intBox("a1", {344, 24, 136, 24}),
            button("修改工作台配方1", {8, 72, 96, 40}, "添加筛矿"),
            label("标签2", {120, 80, 64, 32}, "选择筛网"),
            label("标签3", {288, 80, 64, 24}, "用(block)"),
            itemOrOreBox("a5", {352, 80, 136, 24}),
            comboBox("组合框1", {184, 88, 96, 20}, ComboStyle::EditableItemsOnly,
                     {"DiamondMesh", "IronMesh", "FlintMesh", "StringMesh"}),
            label("标签4", {288, 112, 64, 24}, "筛出"),
            itemBox("a6", {352, 112, 136, 24}),
            button("修改工作台配方2", {16, 120, 256, 40}, "完成并导出为zs文件"),
            label("标签5", {288, 144, 64, 24}, "几率"),
            numberBox("a7", {352, 144, 136, 24}),
            multiLineBox("编辑框1", {8, 176, 488, 152}, ScrollBar::None, ControlFlag::HoldsScript),
        },
        {
            on("修改工作台配方7",
               appendToBox("编辑框1", {"mods.exnihilocreatio.Heat.addRecipe(<", ctl("a"), ">,", ctl("a1"), ");\r\n"})),
            // The mesh's name is spliced into the method name: addIronMeshRecipe, or addRecipe with none; a name typed
            // by hand that is none of the items is not taken.
            on("修改工作台配方1", appendToBox("编辑框1", {"Sieve.add", ctl("组合框1"), "Recipe(<", ctl("a5"), ">,<",
                                                          ctl("a6"), ">,", ctl("a7"), ");\r\n"})),
            on("修改工作台配方2", finishAndExport("编辑框1")),
        },
        appendToBox("编辑框1", {"import mods.exnihilocreatio.Sieve;\r\n"}));
    return form;
}

} // namespace qm
