// SPDX-License-Identifier: GPL-3.0-or-later
// The solar neutron activator and the thermal evaporation tower: one add row, input → output.
#include "mekanism/mekanism_windows.h"

#include "core/statement.h"

namespace qm {

namespace {

// Both boxes take IDs of one kind: gases or fluids.
FormTemplate oneRowWindow(const char *id, const char *caption, QSize outerSize, IdBoxRow idBox, const char *inputHint,
                          const char *outputHint, const char *addCaption, Statement add)
{
    return makeForm(id, caption, outerSize,
                    {
                        label("标签2", {8, 8, 336, 40}, inputHint),
                        label("标签6", {440, 8, 336, 40}, outputHint),
                        button("修改工作台配方1", {648, 48, 96, 40}, addCaption),
                        idBox("编辑框1", {88, 56, 168, 32}),
                        idBox("编辑框2", {472, 56, 168, 32}),
                        label("标签1", {360, 64, 24, 24}, "→"),
                    },
                    {on("修改工作台配方1", appendToMekanismScript(std::move(add)))});
}

} // namespace

const FormTemplate &neutronActivatorWindow()
{
    static const FormTemplate form = oneRowWindow(
        "NeutronActivatorWindow", "太阳能中子活化器", {812, 125}, gasBox,
        "输入（气体）（省略模组名前缀，minecaft：water变成water）",
        "输出（气体）（省略模组名前缀，minecaft：water变成water）", "添加太阳能中子活化器配方",
        {"mods.mekanism.solarneutronactivator.addRecipe(<gas:", ctl("编辑框1"), ">, <gas:", ctl("编辑框2"), ">);\r\n"});
    return form;
}

const FormTemplate &thermalEvaporationWindow()
{
    static const FormTemplate form =
        oneRowWindow("ThermalEvaporationWindow", "热力蒸馏塔", {839, 147}, fluidBox,
                     "输入（液体）（省略模组名前缀，minecaft：water变成water）",
                     "输出（液体）（省略模组名前缀，minecaft：water变成water）", "添加热力蒸馏塔配方",
                     {"mods.mekanism.thermalevaporation.addRecipe(<liquid:", ctl("编辑框1"),
                      ">, <liquid:", ctl("编辑框2"), ">);\r\n"});
    return form;
}

} // namespace qm
