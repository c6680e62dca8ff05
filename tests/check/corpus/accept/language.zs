#priority 10
#loader crafttweaker
import crafttweaker.item.IItemStack as Stack;
import mods.jei.JEI;

// Globals, statics, functions and lambdas
global answer as int = 42;
static names as string[] = ["a", 'b', "c\n\u00e9\"", '\'q\''];
function twice(x as int, y as int = 2) as int {
    return x * y;
}
function nothing() {}
val add = function(a as int, b as int) as int { return a + b; };
var total = add(1, 2) + twice(3) - -1 % 4 / 2;
total += 1; total -= 1; total *= 2; total /= 2; total %= 7; total |= 1; total &= 3; total ^= 2;
val words = "x" ~ "y";
var joined = "";
joined ~= words;

/* Loops, conditions and maps.
   A comment may span lines ** and hold stars. */
val map = {"one": 1, two: 2, "three": 3} as int[string];
for key, value in map {
    if (value > 1 && key != "one") { print(key); } else if !(value == 1) print("?"); else { continue; }
}
for i in 0 to 10 {
    if i >= 5 break;
}
for i in 0 .. 3 { print("" ~ i); }
var n = 0;
while n < 10 { n += 1; }
val empty = [] as int[];
val nested = [[1, 2], [3, 4],];
val emptyMap = {} as string[string];
val matrix as int[][] = [[1]];
val typed as function(int, string)bool = function(a as int, b as string) as bool { return a in [1, 2] || b has "x"; };
val check = (total > 3) ? "big" : total < 0 ? "neg" : "small";
val bits = 1 | 2 ^ 3 & 4;
val f = 1.5f + 2.0 + 1.0e3 + 2.5E-2d + 0x1F;
val member = <minecraft:stone>.displayName;
val quoted = map."three";
val ver = recipes.version;
val cast = 3 as string;
val isStack = <minecraft:stone> instanceof IItemStack;
names[0] = "z";
val firstName = names[0];
<minecraft:stone>.maxStackSize = 16;
<minecraft:wool:*>.displayName = "Wool";
val anyMeta = <minecraft:dye:*>.anyDamage().withTag({display: {Name: "x"}});
JEI.removeAndHide(<minecraft:bedrock>);
version 1;
{ val inner = 1; }

zenClass Counter {
    static created as int = 0;
    var count as int = 0;
    val step = 1;
    zenConstructor(start as int, extra) {
        count = start;
    }
    zenConstructor() {}
    function increment() as int {
        count += step;
        return count;
    }
}

$expand IItemStack$twice() as IItemStack {
    return this * 2;
}
