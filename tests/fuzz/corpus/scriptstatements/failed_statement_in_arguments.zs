# expectÿÿÿÿÿÿÿ 2:13: ; expected
val dl = 5 -1#rt mods.modularmachinery.RecipePrimer;
import mods.modularmachinery.RecipeBuilder;
import crafttweaker.item.IItemStack;
import crafttweaker.item.IIngredient;
import crafttweaker.oredict.IOreDictEntry;
import crafttweaker.data.IData;
import crafttweaker.liquid.ILiquidStack;
val craft = RecipeBuilder.newBuilder('recipe42','compressor',100);
craft.addEnergyPerTickOutput(tick>*,[[nuÿÿÿÿÿÿÿ 2:13: ; expected
ll,nval dl = 5 -1ull,null],[null;,null,null]Ý);
 2:13: ; expected
val dl = 5 -1# ex;Ta1'pect,<minecraft:stick>*,[[nuÿÿÿÿÿÿÿ 2:13: ; expected
ll,nval dl = 
val craft = RecipeBuilder.newBuilder('recipe42','compressor',100);
craft.addEnergyPerTickOutput(tick>*,[[nuÿÿÿÿÿÿÿ 2:13: ; expected
ll,nval dl = 5 -1ull,null],[null;,null,null]Ý);
 2:13: ; expected
val dl = 5 -1# ex;Ta1'pect,<minecraft:stick>*,[[nu5 -1ull,nu