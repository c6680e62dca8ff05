// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/catalog.h"

#include "core/bulk_import.h"
#include "core/export_window.h"
#include "core/main_window.h"
#include "core/pack_window.h"
#include "mekanism/mekanism_windows.h"
#include "methods/catalog.h"
#include "mods/mod_windows.h"
#include "statements/form_filling.h"
#include "statements/replace.h"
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
        &statementsWindow(),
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

const QList<FormTemplate> &statementForms()
{
    static const QList<FormTemplate> forms = [] {
        const QByteArray script = "mods.thermalexpansion.Transposer.addFillRecipe(<minecraft:clay>, input, "
                                  "<liquid:water>*1000, 4000);\n"
                                  "var item = mods.contenttweaker.VanillaFactory.createItem(\"example\");\n"
                                  "item.maxStackSize = 16;\nitem.register();\n";
        const QString file = QStringLiteral("scripts/example.zs");
        const statements::Matcher &matcher = statements::builtinMatcher();
        QList<FormTemplate> built;
        for (const statements::Found &found : matcher.find(statements::readScript(script))) {
            if (const std::optional<statements::Filling> filling = statements::fillingOf(found, matcher))
                built.append(methodForm(*filling, {file, script, found.begin, found.end}, file));
        }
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
