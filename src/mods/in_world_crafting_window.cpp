// SPDX-License-Identifier: GPL-3.0-or-later
#include "mods/mod_windows.h"

#include "core/statement.h"

namespace qm {

// Upper half: fluid to fluid (left), explosion (right); lower half: fluid to item (left), fire (right).
const FormTemplate &inWorldCraftingWindow()
{
    static const FormTemplate form = makeForm(
        "InWorldCraftingWindow", "世界合成", {1467, 575},
        {
            label("标签1", {32, 24, 56, 32}, "旧液体"),
            label("标签2", {264, 24, 56, 32}, "+"),
            label("标签3", {328, 24, 56, 32}, "物品"),
            fluidBox("编辑框1", {96, 32, 160, 24}),
            itemOrOreBox("编辑框2", {384, 32, 160, 24}),
            label("标签17", {656, 32, 56, 32}, "物品"),
            itemOrOreBox("编辑框7", {712, 40, 160, 24}),
            label("标签19", {1080, 40, 56, 32}, "新物品"),
            label("标签18", {880, 48, 184, 16}, "→爆炸→"),
            // The new item is followed by .firstItem, the first item of an ore name: ore names are taken there.
            itemOrOreBox("编辑框10", {1144, 48, 160, 24}),
            label("标签4", {328, 64, 56, 32}, "数量"),
            intBox("编辑框3", {384, 64, 160, 24}),
            label("标签7", {32, 72, 192, 48}, "把a材料仍入液体中，得到新的液体"),
            label("标签20", {888, 80, 56, 32}, "概率"),
            intBox("编辑框11", {944, 80, 160, 24}),
            label("标签21", {1112, 80, 48, 24}, "%"),
            label("标签5", {256, 96, 56, 32}, "↓"),
            label("标签27", {1224, 112, 160, 56}, "不稳定"),
            button("修改工作台配方2", {920, 120, 104, 40}, "创建"),
            button("修改工作台配方10", {24, 128, 104, 40}, "创建"),
            label("标签6", {144, 128, 56, 32}, "新液体"),
            label("标签8", {376, 128, 248, 40}, "省略模组名前缀，minecaft：water变成water"),
            fluidBox("编辑框4", {208, 136, 160, 24}),
            button("按钮1", {0, 184, 1456, 8}, ""), // the divider between the halves
            label("标签16", {40, 200, 56, 32}, "物品"),
            label("标签15", {272, 200, 56, 32}, "+"),
            label("标签14", {336, 200, 56, 32}, "液体"),
            itemOrOreBox("编辑框9", {104, 208, 160, 24}),
            fluidBox("编辑框8", {392, 208, 160, 24}),
            label("标签23", {880, 208, 56, 32}, "tick"),
            intBox("编辑框15", {944, 208, 160, 24}),
            label("标签26", {656, 240, 56, 32}, "物品"),
            label("标签24", {1088, 240, 56, 32}, "新物品"),
            itemOrOreBox("编辑框14", {720, 248, 160, 24}),
            label("标签25", {888, 248, 184, 16}, "→燃烧→"),
            itemBox("编辑框13", {1152, 248, 160, 24}),
            label("标签13", {16, 264, 72, 16}, "是否消耗液体"),
            comboBox("组合框1", {104, 264, 104, 20}, ComboStyle::Editable, {",false", ",true"}),
            label("标签10", {384, 264, 192, 32}, "把a材料仍入液体中，得到新的物品"),
            label("标签12", {272, 272, 56, 32}, "↓"),
            label("标签22", {880, 280, 56, 32}, "数量"),
            intBox("编辑框12", {944, 280, 160, 24}),
            button("修改工作台配方1", {32, 304, 104, 40}, "创建"),
            label("标签11", {152, 304, 56, 32}, "新物品"),
            label("标签9", {384, 304, 248, 40}, "省略模组名前缀，minecaft：water变成water"),
            itemBox("编辑框6", {216, 312, 160, 24}),
            button("修改工作台配方3", {928, 320, 104, 40}, "创建"),
            button("修改工作台配方7", {1192, 328, 256, 40}, "完成并导出为zs文件"),
            multiLineBox("编辑框5", {0, 384, 1448, 160}, ScrollBar::Vertical, ControlFlag::HoldsScript),
        },
        {
            on("修改工作台配方10", appendToBox("编辑框5", {"mods.inworldcrafting.FluidToFluid.transform(<liquid:",
                                                           ctl("编辑框4"), ">, <liquid:", ctl("编辑框1"), ">, [<",
                                                           ctl("编辑框2"), "> *", ctl("编辑框3"), "]);\r\n"})),
            // The combo's item brings its own comma: left empty, the statement has two arguments.
            on("修改工作台配方1", appendToBox("编辑框5", {"mods.inworldcrafting.FluidToItem.transform(<",
                                                          ctl("编辑框6"), ">, <liquid:", ctl("编辑框8"), ">, [<",
                                                          ctl("编辑框9"), ">]", ctl("组合框1"), ");\r\n"})),
            on("修改工作台配方2",
               appendToBox("编辑框5", {"mods.inworldcrafting.ExplosionCrafting.explodeItemRecipe(<", ctl("编辑框10"),
                                       ">.firstItem, <", ctl("编辑框7"), ">,", ctl("编辑框11"), ");\r\n"})),
            on("修改工作台配方3",
               appendToBox("编辑框5", {"mods.inworldcrafting.FireCrafting.addRecipe(<", ctl("编辑框13"), ">, <",
                                       ctl("编辑框14"), "> *", ctl("编辑框12"), ",", ctl("编辑框15"), ");\r\n"})),
            on("修改工作台配方7", finishAndExport("编辑框5")),
        },
        {}, ":/quillmere/in_world.png");
    return form;
}

} // namespace qm
