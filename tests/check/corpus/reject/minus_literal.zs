# expect 2:13: ; expected
val d = 5 -1;
