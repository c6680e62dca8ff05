# expect 1:1: byte-order mark at the start of the file
recipes.remove(<minecraft:stone>);
