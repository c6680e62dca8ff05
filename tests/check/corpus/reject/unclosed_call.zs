# expect 3:34: ) expected
# expect 6:8: ; expected
recipes.remove(<minecraft:stone>;
furnace.remove(<minecraft:dirt>);
furnace.remove(<minecraft:sand>)
recipes.remove(<minecraft:stick>);
