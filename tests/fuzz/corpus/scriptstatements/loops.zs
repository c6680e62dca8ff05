import crafttweaker.item.IItemStack;

var toDelete as IItemStack[] = [
    <refinedstorage:controller>,
    <refinedstorage:grid:1>,    // crafting
];

for item in toDelete {
    recipes.remove(item);
}

for i in 0 to 8 {
    mods.thermalexpansion.Transposer.addFillRecipe(<undergroundbiomes:igneous_cobble_mossy>.withDamage(i), <undergroundbiomes:igneous_cobble>.withDamage(i), <liquid:water> * 250, 4000);
}

function processRemove(map as IItemStack[]) {
  for removal in map {
    mods.jei.JEI.removeAndHide(removal);
  }
}

function hide(item as IItemStack) {
    mods.jei.JEI.removeAndHide(item);
}

furnace.setFuel(<minecraft:carpet:15>, 0);
