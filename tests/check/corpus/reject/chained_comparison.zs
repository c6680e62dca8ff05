# expect 2:16: ; expected
val b = 1 < 2 < 3;
