# expect 2:16: empty <>
recipes.remove(<>,false);
