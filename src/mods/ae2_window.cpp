// SPDX-License-Identifier: GPL-3.0-or-later
#include "mods/mod_windows.h"

#include "core/statement.h"

namespace qm {

namespace {

// The inscriber statements put their item ids between the run's bracket texts.
const Piece lt = buf(&RunState::Ae2Open);
const Piece gt = buf(&RunState::Ae2Close);

} // namespace

const FormTemplate &ae2Window()
{
    static const FormTemplate form = makeForm(
        "Ae2Window", "AE2", {595, 578},
        {
            button("修改工作台配方4", {8, 8, 96, 40}, "石英磨具删除配方"),
            label("标签1", {120, 8, 48, 40}, "Input"),
            itemBox("编辑框2", {184, 16, 144, 32}),
            label("标签3", {112, 72, 48, 40}, "Output"),
            itemBox("编辑框5", {184, 72, 144, 32}),
            button("修改工作台配方1", {8, 168, 96, 40}, "增加压印器配方"),
            itemBox("编辑框6", {120, 176, 144, 32}),
            itemBox("编辑框3", {376, 208, 144, 32}),
            label("标签2", {280, 216, 80, 24}, "合成→"),
            itemBox("编辑框4", {112, 248, 144, 32}),
            button("修改工作台配方2", {8, 344, 96, 40}, "删除压印器配方"),
            label("标签4", {112, 352, 40, 40}, "物品id"),
            itemBox("编辑框7", {160, 352, 144, 32}),
            button("修改工作台配方7", {312, 352, 256, 40}, "完成并导出为zs文件"),
            multiLineBox("编辑框1", {0, 408, 584, 136}, ScrollBar::None, ControlFlag::HoldsScript),
        },
        {
            // Right of the arrow, middle, top, bottom.
            on("修改工作台配方1",
               appendToBox("编辑框1", {"Inscriber.addRecipe(", lt, ctl("编辑框3"), gt, ",", lt, ctl("编辑框6"), gt,
                                       ",false,", lt, ctl("编辑框5"), gt, ",", lt, ctl("编辑框4"), gt, ");\r\n"})),
            on("修改工作台配方2",
               appendToBox("编辑框1", {"Inscriber.removeRecipe(", lt, ctl("编辑框7"), gt, ");\r\n"})),
            on("修改工作台配方4", appendToBox("编辑框1", {"Grinder.removeRecipe(<", ctl("编辑框2"), ">);\r\n"})),
            on("修改工作台配方7", finishAndExport("编辑框1")),
        },
        sequence({
            appendToBox("编辑框1",
                        {"import mods.appliedenergistics2.Cannon;\r\n", "import mods.appliedenergistics2.Grinder;\r\n",
                         "import mods.appliedenergistics2.Inscriber;\r\n"}),
            assign(&RunState::Ae2Open, {"<"}),
            assign(&RunState::Ae2Close, {">"}),
        }));
    return form;
}

} // namespace qm
