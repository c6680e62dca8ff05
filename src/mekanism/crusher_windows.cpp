// SPDX-License-Identifier: GPL-3.0-or-later
// The crusher and the machines drawn on its layout: the enrichment chamber and the precision sawmill.
#include "mekanism/mekanism_windows.h"

#include "core/statement.h"

namespace qm {

namespace {

// Input → product × quantity.
QList<ControlSpec> crusherAddRow()
{
    return {
        label("标签5", {296, 8, 40, 32}, "成品"),   itemBox("编辑框3", {344, 8, 168, 32}),
        label("标签3", {24, 40, 40, 32}, "输入"),   itemOrOreBox("编辑框1", {72, 40, 168, 32}),
        label("标签1", {256, 48, 24, 24}, "→"),     label("标签4", {296, 48, 72, 32}, "数量"),
        intBox("编辑框4", {376, 48, 72, 32}, "1"),
    };
}

struct Captions
{
    const char *add;
    const char *remove;
    const char *removeAll;
};

// The add row, the removal row with the same boxes, the removal by product and remove-all. The last box is
// labelled as the product everywhere, but the enrichment chamber's one-argument removal takes the input:
// lastRemoval is the kind of ID the machine reads there.
QList<ControlSpec> crusherLayout(Captions captions, IdBoxRow lastRemoval)
{
    return crusherAddRow()
           + QList<ControlSpec>{
               button("修改工作台配方10", {464, 48, 96, 40}, captions.add),
               label("标签6", {296, 104, 40, 32}, "成品"),
               itemBox("编辑框5", {344, 104, 168, 32}),
               label("标签7", {24, 136, 40, 32}, "输入"),
               itemOrOreBox("编辑框6", {72, 136, 168, 32}),
               label("标签8", {256, 144, 24, 24}, "→"),
               label("标签2", {296, 144, 72, 32}, "数量"),
               intBox("编辑框2", {376, 144, 72, 32}, "1"),
               button("修改工作台配方1", {464, 144, 96, 40}, captions.remove),
               button("修改工作台配方2", {256, 184, 96, 40}, captions.remove),
               button("修改工作台配方3", {376, 184, 96, 40}, captions.removeAll),
               label("标签9", {24, 192, 40, 32}, "成品"),
               lastRemoval("编辑框7", {72, 192, 168, 32}),
           };
}

QList<ControlSpec> shiftedLeft(QList<ControlSpec> controls, int pixels)
{
    for (ControlSpec &control : controls)
        control.geometry.translate(-pixels, 0);
    return controls;
}

} // namespace

const FormTemplate &crusherWindow()
{
    static const FormTemplate form = makeForm(
        "CrusherWindow", "磨粉机", {580, 272},
        crusherLayout({"添加磨粉机配方", "删除磨粉机配方", "删除磨粉机全部配方"}, itemBox),
        {
            on("修改工作台配方10", appendToMekanismScript({"mods.mekanism.crusher.addRecipe(<", ctl("编辑框1"), ">, <",
                                                           ctl("编辑框3"), "> * ", ctl("编辑框4"), ");\r\n"})),
            on("修改工作台配方1", appendToMekanismScript({"mods.mekanism.crusher.removeRecipe(<", ctl("编辑框5"),
                                                          "> * ", ctl("编辑框2"), ",<", ctl("编辑框6"), ">);\r\n"})),
            on("修改工作台配方2",
               appendToMekanismScript({"mods.mekanism.crusher.removeRecipe(<", ctl("编辑框7"), ">);\r\n"})),
            on("修改工作台配方3", appendToMekanismScript({"mods.mekanism.crusher.removeAllRecipes();\r\n"})),
        });
    return form;
}

// The crusher's layout, 16 pixels to the left; the detailed removal names the input first.
const FormTemplate &enrichmentWindow()
{
    static const FormTemplate form = makeForm(
        "EnrichmentWindow", "富集仓", {586, 290},
        shiftedLeft(crusherLayout({"添加富集仓配方", "删除富集仓配方", "删除富集仓全部配方"}, itemOrOreBox), 16),
        {
            on("修改工作台配方10", appendToMekanismScript({"mods.mekanism.enrichment.addRecipe(<", ctl("编辑框1"),
                                                           ">, <", ctl("编辑框3"), "> * ", ctl("编辑框4"), ");\r\n"})),
            on("修改工作台配方1", appendToMekanismScript({"mods.mekanism.enrichment.removeRecipe(<", ctl("编辑框6"),
                                                          ">, <", ctl("编辑框5"), "> * ", ctl("编辑框2"), ");\r\n"})),
            on("修改工作台配方2",
               appendToMekanismScript({"mods.mekanism.enrichment.removeRecipe(<", ctl("编辑框7"), ">);\r\n"})),
            on("修改工作台配方3", appendToMekanismScript({"mods.mekanism.enrichment.removeAllRecipes();\r\n"})),
        });
    return form;
}

// The enrichment chamber's add row with a second product below; quantities follow "> *" without a space.
const FormTemplate &sawmillWindow()
{
    static const FormTemplate form = makeForm(
        "SawmillWindow", "精密锯木厂", {625, 222},
        shiftedLeft(crusherAddRow(), 16)
            + QList<ControlSpec>{
                label("标签6", {280, 88, 40, 32}, "成品"),
                itemBox("编辑框5", {328, 88, 168, 32}),
                button("修改工作台配方1", {72, 120, 96, 40}, "删除精密锯木厂所有配方"),
                label("标签2", {280, 128, 72, 32}, "数量"),
                intBox("编辑框2", {360, 128, 72, 32}, "1"),
                button("修改工作台配方10", {456, 128, 96, 40}, "添加精密锯木厂配方"),
            },
        {
            on("修改工作台配方10",
               appendToMekanismScript({"mods.mekanism.sawmill.addRecipe(<", ctl("编辑框1"), ">, <", ctl("编辑框3"),
                                       "> *", ctl("编辑框4"), ", <", ctl("编辑框5"), "> *", ctl("编辑框2"), ");\r\n"})),
            on("修改工作台配方1", appendToMekanismScript({"mods.mekanism.sawmill.removeAllRecipes();\r\n"})),
        });
    return form;
}

} // namespace qm
