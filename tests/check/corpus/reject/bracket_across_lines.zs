# expect 2:16: a bracket spans lines: an ID holds no line break
recipes.remove(<minecraft:stone
minecraft:dirt
>);
recipes.remove(<minecraft:stone>);
