//本脚本由作者编写
//粘土
mods.immersiveengineering.BottlingMachine.addRecipe(<minecraft:clay>, <minecraft:dirt>, <liquid:water>*2000);
mods.thermalexpansion.Transposer.addFillRecipe(<minecraft:clay>,<minecraft:dirt>, <liquid:water>*1000, 4000);

//传送带
recipes.addShaped(<immersiveengineering:conveyor>.withTag({conveyorType: "immersiveengineering:conveyor"}) * 8, [[null, null, null],[<minecraft:leather>, <minecraft:leather>, <minecraft:leather>], [<thermalfoundation:material:32>, <minecraft:redstone>, <thermalfoundation:material:32>]]);
mods.jei.JEI.removeAndHide(<immersiveengineering:blueprint>.withTag({blueprint: "molds"}));
