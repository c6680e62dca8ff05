import mods.exnihilocreatio.Sieve;
mods.exnihilocreatio.Heat.addRecipe(<minecraft:torch>,4);
Sieve.addIronMeshRecipe(<minecraft:gravel>,<minecraft:flint>,0.25);
Sieve.addDiamondMeshRecipe(<minecraft:sand>,<minecraft:diamond>,0.01);
mods.inworldcrafting.FluidToFluid.transform(<liquid:lava>, <liquid:water>, [<minecraft:redstone> *4]);
mods.inworldcrafting.FluidToItem.transform(<minecraft:clay>, <liquid:water>, [<minecraft:sand>],true);
mods.inworldcrafting.FluidToItem.transform(<minecraft:clay>, <liquid:water>, [<minecraft:sand>]);
mods.inworldcrafting.ExplosionCrafting.explodeItemRecipe(<minecraft:gunpowder>.firstItem, <minecraft:flint>,50);
mods.inworldcrafting.FireCrafting.addRecipe(<minecraft:coal:1>, <ore:logWood> *2,40);
