# expect 5:44: unexpected ','
# expect 6:16: empty <>
# expect 7:22: unexpected '&'
# expect 9:8: ; expected
recipes.addShaped('CTa1',<minecraft:stick>*,[[null,null,null],[null,null,null],[null,null,null]]);
recipes.remove(<>,false);
Grinder.removeRecipe(&lt;minecraft:gold_ore&gt;);
furnace.remove(<minecraft:stone>)
furnace.remove(<minecraft:dirt>);
