# expect 2:22: unexpected '&'
Grinder.removeRecipe(&lt;minecraft:gold_ore&gt;);
