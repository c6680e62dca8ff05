// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog.h"

#include "bulk_import.h"
#include "export_window.h"
#include "main_window.h"
#include "mekanism_windows.h"
#include "mod_windows.h"
#include "pack_window.h"
#include "vanilla_windows.h"

namespace qm {

QList<const FormTemplate *> allWindows()
{
    // clang-format off
    return {
        &mainWindow(),
        &aboutWindow(),
        &moreRecipesWindow(),
        &exportWindow(),
        &bulkImportWindow(),
        &craftingWindow(),
        &furnaceWindow(),
        &craftingMoreWindow(),
        &modularMachineryWindow(),
        &gameStageWindow(),
        &gameStage2Window(),
        &exNihiloWindow(),
        &ae2Window(),
        &inWorldCraftingWindow(),
        &fusionWindow(),
        &jeiWindow(),
        &mekanismWindow(),
        &codeTerminalWindow(),
        &mekMachineSelectWindow(),
        &enrichmentWindow(),
        &crusherWindow(),
        &combinerWindow(),
        &smelterWindow(),
        &sawmillWindow(),
        &infuserWindow(),
        &compressorWindow(),
        &injectionChamberWindow(),
        &oxidizerWindow(),
        &washerWindow(),
        &separatorWindow(),
        &reactionWindow(),
        &thermalEvaporationWindow(),
        &neutronActivatorWindow(),
        &packWindow(),
        &packCheckWindow(),
    };
    // clang-format on
}

const WindowCatalog &windowCatalog()
{
    static const WindowCatalog catalog = [] {
        WindowCatalog windows;
        for (const FormTemplate *form : allWindows())
            windows.insert(form->id, form);
        return windows;
    }();
    return catalog;
}

} // namespace qm
