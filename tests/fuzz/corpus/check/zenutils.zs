static fuelMap as string[][int]$orderly = {100: ["a"]};
val n = a ?? b?.c;
m[k] ?= 0;
print(`x ${y} "${z}" \u00A7 ${ {"a":1}["a"] `);
expand IItemStack$twice() as IItemStack { return this * 2; }
