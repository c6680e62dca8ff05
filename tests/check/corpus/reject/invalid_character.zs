# expect 2:11: invalid character '@'
val x = 1 @ 2;
