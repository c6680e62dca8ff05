# expect 2:63: unexpected ')'
furnace.addRecipe(<minecraft:iron_ingot>,<minecraft:iron_ore>,);
