# expect 2:9: invalid number '0x'
val h = 0x;
