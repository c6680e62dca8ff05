# expect 3:61: nothing after ':' in <gas:>
# expect 4:44: nothing after ':' in <liquid:>
mods.mekanism.chemical.oxidizer.addRecipe(<minecraft:salt>, <gas:>);
mods.mekanism.thermalevaporation.addRecipe(<liquid:>, <liquid:brine>);
