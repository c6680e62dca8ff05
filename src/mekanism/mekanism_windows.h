// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/form.h"

namespace qm {

// Every Mekanism window appends to the run's MekanismScript; the entry window exports it.
const FormTemplate &mekanismWindow();
const FormTemplate &codeTerminalWindow();
const FormTemplate &mekMachineSelectWindow();

// Item-processing machines.
const FormTemplate &enrichmentWindow();
const FormTemplate &crusherWindow();
const FormTemplate &combinerWindow();
const FormTemplate &smelterWindow();
const FormTemplate &sawmillWindow();
const FormTemplate &infuserWindow();

// Gas and fluid machines.
const FormTemplate &compressorWindow();
const FormTemplate &injectionChamberWindow();
const FormTemplate &oxidizerWindow();
const FormTemplate &washerWindow();
const FormTemplate &separatorWindow();
const FormTemplate &reactionWindow();
const FormTemplate &thermalEvaporationWindow();
const FormTemplate &neutronActivatorWindow();

} // namespace qm
