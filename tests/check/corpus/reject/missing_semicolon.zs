# expect 3:8: ; expected
recipes.remove(<minecraft:stone>)
recipes.remove(<minecraft:dirt>);
