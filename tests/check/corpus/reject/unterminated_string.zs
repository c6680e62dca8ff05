# expect 3:1: string without its closing quote
val s = "abc;
