// SPDX-License-Identifier: GPL-3.0-or-later
#include "vanilla/vanilla_windows.h"

#include "core/statement.h"

namespace qm {

const FormTemplate &furnaceWindow()
{
    static const FormTemplate form = makeForm(
        "FurnaceWindow", "熔炉", {710, 490},
        {
            button("修改工作台配方", {8, 8, 96, 40}, "删除熔炉配方"),
            label("标签1", {264, 8, 48, 40}, "Output"),
            label("标签2", {488, 8, 48, 40}, "Input"),
            comboBox("组合框1", {112, 16, 136, 20}, ComboStyle::Editable,
                     {"删除所有以input为输入的output配方", "删除所有Output的熔炉配方"}),
            itemBox("编辑框3", {328, 16, 136, 24}),
            itemOrOreBox("编辑框1", {544, 16, 136, 24}),
            button("修改工作台配方1", {8, 72, 96, 40}, "添加熔炉配方"),
            label("标签4", {112, 72, 48, 40}, "Output"),
            label("标签3", {304, 72, 48, 40}, "Input"),
            label("标签5", {500, 72, 48, 40}, "给予经验"),
            itemBox("编辑框4", {160, 80, 136, 24}),
            itemOrOreBox("编辑框5", {360, 80, 136, 24}),
            numberBox("编辑框6", {552, 80, 136, 24}),
            button("修改工作台配方2", {8, 136, 96, 40}, "添加燃料"),
            label("标签6", {112, 136, 48, 40}, "燃料"),
            label("标签7", {312, 136, 96, 40}, "燃烧时间（tick）"),
            itemOrOreBox("编辑框7", {160, 144, 136, 24}),
            intBox("编辑框8", {408, 144, 136, 24}),
            button("添加一个配方2", {8, 184, 688, 48}, "必点！把代码写入到总变量"),
            multiLineBox("编辑框2", {16, 248, 664, 208}, ScrollBar::Vertical, ControlFlag::HoldsScript),
        },
        {
            on("修改工作台配方", whenText("组合框1",
                                          {
                                              {"删除所有Output的熔炉配方",
                                               appendToBox("编辑框2", {"furnace.remove(<", ctl("编辑框3"), ">);\r\n"})},
                                              {"删除所有以input为输入的output配方",
                                               appendToBox("编辑框2", {"furnace.remove(<", ctl("编辑框3"),
                                                                       ">,<", ctl("编辑框1"), ">);\r\n"})},
                                          })),
            on("修改工作台配方1", appendToBox("编辑框2", {"furnace.addRecipe(<", ctl("编辑框4"), ">,<", ctl("编辑框5"),
                                                          ">,", ctl("编辑框6"), ");\r\n"})),
            on("修改工作台配方2",
               appendToBox("编辑框2", {"furnace.setFuel(<", ctl("编辑框7"), ">,", ctl("编辑框8"), ");\r\n"})),
            on("添加一个配方2", commitToPayload("编辑框2")),
        });
    return form;
}

} // namespace qm
