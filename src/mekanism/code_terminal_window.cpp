// SPDX-License-Identifier: GPL-3.0-or-later
#include "mekanism/mekanism_windows.h"

#include "core/statement.h"

namespace qm {

// Shows the collected Mekanism script on request and takes the edited text back as the whole script.
const FormTemplate &codeTerminalWindow()
{
    static const FormTemplate form =
        makeForm("CodeTerminalWindow", "魔改代码终端", {903, 309},
                 {
                     multiLineBox("编辑框1", {0, 0, 896, 280}, ScrollBar::Vertical,
                                  ControlFlag::TerminalColours | ControlFlag::HoldsScript),
                     button("按钮1", {832, 0, 64, 32}, "更新"),
                     button("按钮2", {832, 32, 64, 32}, "写入"),
                 },
                 {
                     on("按钮1", assign("编辑框1", {buf(&RunState::MekanismScript)})),
                     // The box is empty until "更新": writing it back then would drop the whole script unasked.
                     on("按钮2", assignAskingBeforeEmptying(&RunState::MekanismScript, {ctl("编辑框1")},
                                                            Msg::EmptyCollectedLines)),
                 });
    return form;
}

} // namespace qm
