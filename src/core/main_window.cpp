// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/main_window.h"

#include "core/game_ids.h"
#include "core/pack_window.h"
#include "core/statement.h"
#include "quillmere_version.h"

namespace qm {

// The table keeps its layout of one row per control.
// clang-format off
const FormTemplate &mainWindow()
{
    static const FormTemplate form =
        makeForm("MainWindow", "Quillmere", {704, 202},
                 {
                     label("标签5", {16, 16, 216, 48}, "方框内请添加该物品的命名空间ID"),
                     button("修改工作台配方", {240, 24, 96, 40}, "修改工作台配方"),
                     button("修改工作台配方2", {360, 24, 96, 40}, "修改熔炉配方"),
                     button("修改工作台配方3", {480, 24, 96, 40}, "模块化机械"),
                     button("修改工作台配方4", {592, 24, 96, 40}, "GameStages"),
                     button("修改工作台配方10", {16, 72, 96, 40}, "通用机械"),
                     button("修改工作台配方6", {128, 72, 104, 40}, "GameStages附属"),
                     button("修改工作台配方7", {240, 72, 96, 40}, "无中生有\r\n"),
                     button("修改工作台配方8", {360, 72, 96, 40}, "AE2"),
                     button("修改工作台配方9", {480, 72, 96, 40}, "世界合成"),
                     button("修改工作台配方5", {592, 72, 96, 40}, "关于\r\n"),
                     button("修改工作台配方1", {16, 128, 96, 40}, "导出为zs脚本\r\n"),
                     button("修改工作台配方11", {128, 128, 96, 40}, "批量导入物品或方块id"),
                     button("修改工作台配方12", {240, 128, 96, 40}, "龙之研究"),
                     button("修改工作台配方13", {360, 128, 96, 40}, "导入游戏ID表"),
                     button("修改工作台配方14", {480, 128, 96, 40}, "整合包"),
                     button("修改工作台配方15", {592, 128, 96, 40}, "更多配方"),
                     fileChooser("通用对话框1", {728, 56, 40, 24}, gameIdChooser()),
                 },
                 {
                     on("修改工作台配方", opens("CraftingWindow")),
                     on("修改工作台配方2", opens("FurnaceWindow")),
                     on("修改工作台配方10", opens("MekanismWindow")),
                     on("修改工作台配方3", opens("ModularMachineryWindow")),
                     on("修改工作台配方4", opens("GameStageWindow")),
                     on("修改工作台配方6", opens("GameStage2Window")),
                     on("修改工作台配方7", opens("ExNihiloWindow")),
                     on("修改工作台配方8", opens("Ae2Window")),
                     on("修改工作台配方9", opens("InWorldCraftingWindow")),
                     on("修改工作台配方5", opens("AboutWindow")),
                     on("修改工作台配方1", opens("ExportWindow")),
                     on("修改工作台配方11", opens("BulkImportWindow")),
                     on("修改工作台配方12", opens("FusionWindow")),
                     on("修改工作台配方13", chooseAndImportGameIds("通用对话框1")),
                     on("修改工作台配方14", openPackWindow("修改工作台配方14")),
                     on("修改工作台配方15", opens("MoreRecipesWindow")),
                 },
                 [](FormInstance &main) { showChosenPack(main, u"修改工作台配方14"); }, importGameIds);
    return form;
}
// clang-format on

const FormTemplate &aboutWindow()
{
    static const FormTemplate form =
        makeForm("AboutWindow", "关于", {323, 466},
                 {
                     pictureBox("图片框1", {16, 16, 296, 304}, ":/quillmere/quillmere.png"),
                     label("标签1", {32, 336, 264, 40},
                           "\r\n\r\n\r\n\r\n\r\nQuillmere,版本号：V" QUILLMERE_VERSION "\r\n\r\n\r\n"),
                     button("中文", {88, 392, 72, 24}, "中文"),
                     button("English", {168, 392, 72, 24}, "English"),
                 },
                 {
                     on("中文", choosesLanguage(Language::Chinese)),
                     on("English", choosesLanguage(Language::English)),
                 });
    return form;
}

} // namespace qm
