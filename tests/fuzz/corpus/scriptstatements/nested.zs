recipes.addShaped(<a:b>, [[<c:d>, null], [function(x) { recipes.remove(<e:f>); return x; }, <g:h>.withTag({a: [1, {b: "c"}]}) * 2]]);
var x = mods.contenttweaker.VanillaFactory.createItem("y");
x.maxStackSize = 5;
