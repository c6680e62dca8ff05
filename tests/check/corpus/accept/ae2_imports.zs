import mods.appliedenergistics2.Cannon;
import mods.appliedenergistics2.Grinder;
import mods.appliedenergistics2.Inscriber;
Grinder.removeRecipe(<minecraft:gold_ore>);
Inscriber.addRecipe(<appliedenergistics2:material:23>,<minecraft:diamond>,false,<appliedenergistics2:material:13>,<minecraft:air>);
