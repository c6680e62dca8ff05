# expect 3:11: bytes that are not UTF-8
# expect 4:8: bytes that are not UTF-8: the game loads the file, but shows this text garbled
val x = 1 ÿ 2;
print("þ");
