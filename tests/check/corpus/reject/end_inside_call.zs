# expect 3:1: unexpected end of file
recipes.remove(<minecraft:stone>
