# expect 2:12: identifier expected
val version = 1;
