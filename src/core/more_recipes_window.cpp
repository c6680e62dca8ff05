// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/main_window.h"

namespace qm {

// The windows beyond the main window's buttons, one button each, in rows of five; a new window is one more
// button here and one line in the catalog.
const FormTemplate &moreRecipesWindow()
{
    static const FormTemplate form = makeForm("MoreRecipesWindow", "更多配方", {617, 90},
                                              {
                                                  button("按钮1", {8, 8, 112, 40}, "工作台（更多）"),
                                                  button("按钮2", {128, 8, 112, 40}, "JEI"),
                                                  button("按钮3", {248, 8, 112, 40}, "方法"),
                                              },
                                              {
                                                  on("按钮1", opens("CraftingMoreWindow")),
                                                  on("按钮2", opens("JeiWindow")),
                                                  on("按钮3", opens("MethodWindow")),
                                              });
    return form;
}

} // namespace qm
