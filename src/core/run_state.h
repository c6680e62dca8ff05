// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/text.h"

namespace qm {

// The program-wide buffers: empty at start, kept for the whole run, never saved.
struct RunState
{
    Text MekanismScript;
    Bytes ExportPayload;
    Text ImportedIdText;
    Text ImportedIdCount;
    Text Ae2Open;
    Text Ae2Close;
    qint32 RandomSuffix = 0;
    Text SavedRecipeName;
    Text FusionEndIngredients;
    Text FusionResultLine;
    Text FusionEnergyLine;
    Text FusionCatalystLine;
    Text FusionMiddleIngredients;
    Text FusionTierLine;
};

} // namespace qm
