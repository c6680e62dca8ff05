# expect 4:7: ; expected
import crafttweaker.item.IItemStack;
import crafttweaker.oredict.IOreDictEntry
import crafttweaker.data.IData;
val x = 1;
