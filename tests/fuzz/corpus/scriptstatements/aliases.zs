import crafttweaker.item.IItemStack;
import mods.jei.JEI.removeAndHide as rh;
import mods.thermalexpansion.Transposer;

val r = recipes;
val plateIron = <ore:plateIron>;

rh(<refinedstorage:machine_casing>);
Transposer.addFillRecipe(<astralsorcery:blockcustomore:1>, <minecraft:iron_ore>, <liquid:astralsorcery.liquidstarlight>*2000, 4096);
r.remove(<minecraft:paper>);
plateIron.add(<thermalfoundation:material:32>);
oreDict.ingotSteel.add(<immersiveengineering:metal:8>);
mods.ItemStages.addItemStage("baykok", <natura:materials:5>);
