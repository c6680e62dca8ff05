// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/catalog.h"

#include "core/bulk_import.h"
#include "core/export_window.h"
#include "core/main_window.h"
#include "core/pack_window.h"
#include "mekanism/mekanism_windows.h"
#include "methods/catalog.h"
#include "mods/mod_windows.h"
#include "vanilla/vanilla_windows.h"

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
        &methodWindow(),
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

const QList<FormTemplate> &methodForms()
{
    static const QList<FormTemplate> forms = [] {
        QList<FormTemplate> built;
        for (const methods::FormRef &form : methods::findForms(methods::builtinCatalog(), {}))
            built.append(methodForm(form));
        return built;
    }();
    return forms;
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
