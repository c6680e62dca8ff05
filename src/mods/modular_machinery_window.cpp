// SPDX-License-Identifier: GPL-3.0-or-later
#include "mods/mod_windows.h"

#include "core/statement.h"

namespace qm {

namespace {

// Every script of this window starts with these lines; the clear button starts over from them.
const Statement importBlock{
    "import mods.modularmachinery.RecipePrimer;\r\n", "import mods.modularmachinery.RecipeBuilder;\r\n",
    "import crafttweaker.item.IItemStack;\r\n",       "import crafttweaker.item.IIngredient;\r\n",
    "import crafttweaker.oredict.IOreDictEntry;\r\n", "import crafttweaker.data.IData;\r\n",
    "import crafttweaker.liquid.ILiquidStack;\r\n",
};

} // namespace

const FormTemplate &modularMachineryWindow()
{
    static const FormTemplate form = makeForm(
        "ModularMachineryWindow", "模块化机械", {649, 744},
        {
            label("标签9", {8, 8, 616, 56}, "注意！这里一次只能添加一次合成！请勿添加多次！"),
            label("标签5", {8, 65, 120, 48}, "合成用机器id（必填）"),
            label("标签2", {280, 65, 120, 48}, "合成所需游戏刻"),
            editBox("编辑框4", {136, 73, 136, 24}),
            intBox("编辑框6", {408, 81, 136, 24}),
            label("标签7", {8, 121, 112, 40}, "合成编号(务必英文)"),
            button("修改工作台配方6", {288, 121, 256, 40},
                   "创建合成起始代码（请填写完前两行后再点击，务必点击此按钮后再继续生成）"),
            editBox("编辑框2", {136, 132, 136, 24}),
            button("修改工作台配方2", {8, 177, 96, 40}, "能量设定"),
            label("标签1", {288, 177, 96, 40}, "数值"),
            comboBox("组合框1", {136, 185, 136, 20}, ComboStyle::Editable, {"输出", "输入"}),
            intBox("编辑框3", {400, 185, 136, 24}),
            button("修改工作台配方1", {8, 241, 96, 40}, "增加物品输入"),
            itemOrOreBox("编辑框5", {136, 257, 136, 24}),
            label("标签3", {296, 257, 80, 24}, "数量"),
            intBox("编辑框8", {400, 257, 136, 24}, "1"),
            label("标签10", {288, 296, 80, 24}, "物品损耗概率"),
            numberBox("编辑框14", {400, 296, 136, 24}, "1"),
            button("修改工作台配方3", {8, 339, 96, 40}, "增加物品输出\r\n"),
            itemBox("编辑框7", {136, 355, 136, 24}),
            label("标签4", {296, 355, 80, 24}, "数量"),
            intBox("编辑框9", {400, 355, 136, 24}, "1"),
            label("标签11", {8, 384, 528, 32}, "流体输入输出只需填写该流体的英文名（minecraft:water变为water）"),
            button("修改工作台配方5", {8, 416, 96, 40}, "增加流体输入"),
            fluidBox("编辑框13", {136, 432, 136, 24}),
            label("标签8", {296, 432, 80, 24}, "数量"),
            intBox("编辑框11", {400, 432, 136, 24}, "1"),
            button("修改工作台配方4", {8, 480, 96, 40}, "增加流体输出\r\n"),
            label("标签6", {296, 488, 80, 24}, "数量"),
            intBox("编辑框10", {400, 488, 136, 24}, "1"),
            fluidBox("编辑框12", {136, 496, 136, 24}),
            button("修改工作台配方8", {536, 512, 96, 40}, "清空"),
            button("修改工作台配方7", {192, 522, 256, 40}, "完成并导出为zs文件"),
            multiLineBox("编辑框1", {8, 564, 624, 144}, ScrollBar::Vertical, ControlFlag::HoldsScript),
        },
        {
            on("修改工作台配方6",
               appendToBox("编辑框1", {"val craft = RecipeBuilder.newBuilder('", asTypedInString("编辑框2"), "','",
                                       asTypedInString("编辑框4"), "',", ctl("编辑框6"), ");\r\n"})),
            on("修改工作台配方2",
               whenText(
                   "组合框1",
                   {
                       {"输出", appendToBox("编辑框1", {"craft.addEnergyPerTickOutput(", ctl("编辑框3"), ");\r\n"})},
                       {"输入", appendToBox("编辑框1", {"craft.addEnergyPerTickInput(", ctl("编辑框3"), ");\r\n"})},
                   })),
            on("修改工作台配方1", appendToBox("编辑框1", {"craft.addItemInput(<", ctl("编辑框5"), ">*", ctl("编辑框8"),
                                                          ").setChance(", ctl("编辑框14"), ");\r\n"})),
            on("修改工作台配方3",
               appendToBox("编辑框1", {"craft.addItemOutput(<", ctl("编辑框7"), ">*", ctl("编辑框9"), ");\r\n"})),
            on("修改工作台配方5", appendToBox("编辑框1", {"craft.addFluidInput(<liquid:", ctl("编辑框13"), ">*",
                                                          ctl("编辑框11"), ");\r\n"})),
            on("修改工作台配方4", appendToBox("编辑框1", {"craft.addFluidOutput(<liquid:", ctl("编辑框12"), ">*",
                                                          ctl("编辑框10"), ");\r\n"})),
            on("修改工作台配方8", assign("编辑框1", importBlock)),
            on("修改工作台配方7", sequence({appendSuffix("编辑框2"), appendToBox("编辑框1", {"craft.build();"}),
                                            finishAndExport("编辑框1")})),
        },
        appendToBox("编辑框1", importBlock));
    return form;
}

} // namespace qm
