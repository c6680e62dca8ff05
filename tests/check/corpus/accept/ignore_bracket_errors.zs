#ignoreBracketErrors
recipes.remove(<>,false);
val x = <gas:>;
