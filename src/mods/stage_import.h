// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/statement.h"

namespace qm {

// The line that imports a stage script of the pack; the box's text follows "stage" directly, as part of the
// script's name. ZenScript needs the closing ";", or it stops loading this script and every later one.
inline Statement stageImport(const char *box)
{
    return {"import scripts.crafttweaker.stages.stage", ctl(box).namePart(), ";\r\n"};
}

} // namespace qm
