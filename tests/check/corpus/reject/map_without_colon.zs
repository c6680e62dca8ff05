# expect 2:15: : expected
val m = {"a" 1};
