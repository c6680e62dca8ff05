    recipes.addShaped("Exporter", <refinedstorage:exporter>,
    [[null, <refinedstorage:processor:4>, <refinedstorage:quartz_enriched_iron>],
    [<ore:circuitBasic>, <refinedstorage:cable>, <refinedstorage:core>],
    [null, <refinedstorage:processor:4>, <refinedstorage:quartz_enriched_iron>]]);

    recipes.addShaped("Cable", <refinedstorage:cable> * 8,
    [[<ore:itemSilicon>, <ore:itemSilicon>, <ore:itemSilicon>],
    [<ore:blockGlass>, <ore:projredIllumar>, <ore:blockGlass>],
    [<ore:itemSilicon>, <ore:itemSilicon>, <ore:itemSilicon>]]);
