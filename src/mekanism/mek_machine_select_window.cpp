// SPDX-License-Identifier: GPL-3.0-or-later
#include "mekanism/mekanism_windows.h"

#include "core/statement.h"

namespace qm {

// The menu of Mekanism machines, with the terminal among them.
const FormTemplate &mekMachineSelectWindow()
{
    static const FormTemplate form = makeForm("MekMachineSelectWindow", "mek机器选择", {577, 202},
                                              {
                                                  button("修改工作台配方10", {8, 8, 96, 40}, "化学压射室"),
                                                  button("按钮1", {120, 8, 104, 40}, "打开终端查看代码"),
                                                  button("修改工作台配方1", {240, 8, 96, 40}, "化学氧化机"),
                                                  button("修改工作台配方2", {352, 8, 96, 40}, "化学清洗机"),
                                                  button("修改工作台配方3", {464, 8, 96, 40}, "融合机"),
                                                  button("修改工作台配方4", {8, 64, 96, 40}, "磨粉机"),
                                                  button("修改工作台配方5", {120, 64, 96, 40}, "电解分离器"),
                                                  button("修改工作台配方6", {240, 64, 96, 40}, "充能冶炼炉"),
                                                  button("修改工作台配方7", {352, 64, 96, 40}, "富集仓"),
                                                  button("修改工作台配方8", {464, 64, 96, 40}, "冶金灌注机"),
                                                  button("修改工作台配方9", {8, 120, 96, 40}, "锇压缩机"),
                                                  button("修改工作台配方11", {120, 120, 96, 40}, "精密锯木厂"),
                                                  button("修改工作台配方12", {240, 120, 96, 40}, "加压反应室"),
                                                  button("修改工作台配方13", {352, 120, 96, 40}, "太阳能中子活化器"),
                                                  button("修改工作台配方14", {464, 120, 96, 40}, "热力蒸馏塔"),
                                              },
                                              {
                                                  on("按钮1", opens("CodeTerminalWindow")),
                                                  on("修改工作台配方3", opens("CombinerWindow")),
                                                  on("修改工作台配方4", opens("CrusherWindow")),
                                                  on("修改工作台配方6", opens("SmelterWindow")),
                                                  on("修改工作台配方7", opens("EnrichmentWindow")),
                                                  on("修改工作台配方8", opens("InfuserWindow")),
                                                  on("修改工作台配方11", opens("SawmillWindow")),
                                                  on("修改工作台配方10", opens("InjectionChamberWindow")),
                                                  on("修改工作台配方1", opens("OxidizerWindow")),
                                                  on("修改工作台配方2", opens("WasherWindow")),
                                                  on("修改工作台配方5", opens("SeparatorWindow")),
                                                  on("修改工作台配方9", opens("CompressorWindow")),
                                                  on("修改工作台配方12", opens("ReactionWindow")),
                                                  on("修改工作台配方13", opens("NeutronActivatorWindow")),
                                                  on("修改工作台配方14", opens("ThermalEvaporationWindow")),
                                              });
    return form;
}

} // namespace qm
