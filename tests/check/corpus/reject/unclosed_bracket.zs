# expect 3:1: unexpected end of file
val x = <minecraft:stone;
