# expect 7:19: ] or , expected
# expect 11:9: ; expected
# A construct the game does not know, in a call over several lines, is one problem: the lines after it
# belong to the same statement.
recipes.addShaped(<minecraft:stone>, [
  [<a:b>, <c:d>, <e:f>],
  [<a:b>, lambda x => x, <c:d>],
  [<a:b>, <a:b>, <c:d>]]);
for i in 0 .. 10 {
   print(i)
   print(i);
}
furnace.remove(<minecraft:dirt>);
