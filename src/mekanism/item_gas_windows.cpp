// SPDX-License-Identifier: GPL-3.0-or-later
// The chemical injection chamber and the osmium compressor: an item and a gas make a product.
#include "mekanism/mekanism_windows.h"

#include "core/statement.h"

namespace qm {

namespace {

// The add row and the detailed removal row share one layout: the item box on top, the gas box below it,
// the product box at the right, with the row's button under the product.
struct ItemGasRow
{
    int top;
    const char *itemLabel, *item;
    const char *productLabel, *product;
    const char *upArrow, *rightArrow;
    const char *gasLabel, *gas;
    int gasLabelWidth;
    const char *button, *caption;
};

QList<ControlSpec> rowControls(const ItemGasRow &row, const char *gasHint)
{
    const int y = row.top;
    return {
        label(row.itemLabel, {48, y, 88, 32}, "输入"),
        itemOrOreBox(row.item, {144, y, 168, 32}),
        label(row.productLabel, {392, y + 8, 88, 32}, "成品"),
        itemBox(row.product, {368, y + 48, 168, 32}),
        label(row.upArrow, {224, y + 56, 24, 24}, "↑"),
        label(row.rightArrow, {328, y + 56, 24, 24}, "→"),
        label(row.gasLabel, {24, y + 88, row.gasLabelWidth, 40}, gasHint),
        button(row.button, {376, y + 104, 96, 40}, row.caption),
        gasBox(row.gas, {144, y + 136, 168, 32}),
    };
}

// Both machines take the same arguments: add (item, gas, product), removal (product, item, gas).
ButtonHandler addRecipe(const char *machine, const ItemGasRow &row)
{
    return on(row.button, appendToMekanismScript({machine, "addRecipe(<", ctl(row.item), ">, <gas:", ctl(row.gas),
                                                  ">, <", ctl(row.product), ">);\r\n"}));
}

ButtonHandler removeRecipe(const char *machine, const ItemGasRow &row)
{
    return on(row.button, appendToMekanismScript({machine, "removeRecipe(<", ctl(row.product), ">, <", ctl(row.item),
                                                  ">, <gas:", ctl(row.gas), ">);\r\n"}));
}

// Everything else: the removal by product and the remove-all, whose controls differ in place.
struct ItemGasMachine
{
    const char *id;
    const char *caption;
    QSize outerSize;
    const char *machine;
    const char *gasHint;
    ItemGasRow add;
    ItemGasRow removal;
    QList<ControlSpec> bottomRow;
    const char *byProductButton, *byProductBox;
    const char *removeAllButton;
    const char *removeAll;
};

FormTemplate itemGasWindow(const ItemGasMachine &m)
{
    return makeForm(m.id, m.caption, m.outerSize,
                    rowControls(m.add, m.gasHint) + rowControls(m.removal, m.gasHint) + m.bottomRow,
                    {
                        addRecipe(m.machine, m.add),
                        removeRecipe(m.machine, m.removal),
                        on(m.byProductButton,
                           appendToMekanismScript({m.machine, "removeRecipe(<", ctl(m.byProductBox), ">);\r\n"})),
                        on(m.removeAllButton, appendToMekanismScript({m.removeAll})),
                    });
}

} // namespace

const FormTemplate &injectionChamberWindow()
{
    static const FormTemplate form = itemGasWindow({
        .id = "InjectionChamberWindow",
        .caption = "化学压射室",
        .outerSize = {577, 506},
        .machine = "mods.mekanism.chemical.injection.",
        .gasHint = "输入（气体）（省略模组名前缀，minecaft：water变成water）",
        // Each row's controls by name, a label beside its box.
        // clang-format off
        .add = {.top = 32,
                .itemLabel = "标签3", .item = "编辑框1",
                .productLabel = "标签5", .product = "编辑框3",
                .upArrow = "标签2", .rightArrow = "标签1",
                .gasLabel = "标签6", .gas = "编辑框2", .gasLabelWidth = 344,
                .button = "修改工作台配方10", .caption = "添加化学压射室配方"},
        .removal = {.top = 224,
                    .itemLabel = "标签8", .item = "编辑框6",
                    .productLabel = "标签7", .product = "编辑框4",
                    .upArrow = "标签9", .rightArrow = "标签10",
                    .gasLabel = "标签4", .gas = "编辑框5", .gasLabelWidth = 336,
                    .button = "修改工作台配方1", .caption = "删除化学压射室配方"},
        // clang-format on
        .bottomRow =
            {
                button("修改工作台配方2", {24, 416, 96, 40}, "删除化学压射室配方"),
                button("修改工作台配方3", {448, 416, 96, 40}, "删除化学压射室所有配方"),
                label("标签11", {128, 424, 88, 32}, "成品"),
                itemBox("编辑框7", {224, 424, 168, 32}),
            },
        .byProductButton = "修改工作台配方2",
        .byProductBox = "编辑框7",
        .removeAllButton = "修改工作台配方3",
        // No line break: whatever comes next continues on this line.
        .removeAll = "mods.mekanism.chemical.injection.removeAllRecipes();",
    });
    return form;
}

const FormTemplate &compressorWindow()
{
    static const FormTemplate form = itemGasWindow({
        .id = "CompressorWindow",
        .caption = "锇压缩机",
        .outerSize = {594, 561},
        .machine = "mods.mekanism.compressor.",
        .gasHint = "输入（省略模组名前缀，minecaft：water变成water）",
        // Each row's controls by name, a label beside its box.
        // clang-format off
        .add = {.top = 8,
                .itemLabel = "标签8", .item = "编辑框6",
                .productLabel = "标签7", .product = "编辑框4",
                .upArrow = "标签9", .rightArrow = "标签10",
                .gasLabel = "标签4", .gas = "编辑框5", .gasLabelWidth = 296,
                .button = "修改工作台配方1", .caption = "添加锇压缩机配方"},
        .removal = {.top = 248,
                    .itemLabel = "标签3", .item = "编辑框1",
                    .productLabel = "标签5", .product = "编辑框3",
                    .upArrow = "标签2", .rightArrow = "标签1",
                    .gasLabel = "标签6", .gas = "编辑框2", .gasLabelWidth = 296,
                    .button = "修改工作台配方10", .caption = "删除锇压缩机配方"},
        // clang-format on
        .bottomRow =
            {
                label("标签11", {24, 440, 88, 32}, "成品"),
                itemBox("编辑框7", {120, 440, 168, 32}),
                button("修改工作台配方2", {296, 440, 96, 40}, "删除锇压缩机配方"),
                button("修改工作台配方3", {456, 440, 96, 40}, "删除所有锇压缩机配方"),
            },
        .byProductButton = "修改工作台配方2",
        .byProductBox = "编辑框7",
        .removeAllButton = "修改工作台配方3",
        .removeAll = "mods.mekanism.compressor.removeAllRecipes();\r\n",
    });
    return form;
}

} // namespace qm
