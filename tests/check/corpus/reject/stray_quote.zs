# expect 2:36: ) expected
mods.ItemStages.addItemStage('one's',<minecraft:stick>);
