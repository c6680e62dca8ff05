# expect 2:44: unexpected ','
recipes.addShaped('CTa1',<minecraft:stick>*,[[null,null,null],[null,null,null],[null,null,null]]);
