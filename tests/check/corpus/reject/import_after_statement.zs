# expect 4:5: ; expected
# expect 5:1: unexpected 'import'
import scripts.crafttweaker.stages.stageOne
mods.ItemStages.addItemStage('one',<minecraft:stick>);
import scripts.crafttweaker.stages.stageTwo
