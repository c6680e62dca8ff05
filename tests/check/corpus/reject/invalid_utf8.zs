# expect 3:11: bytes that are not UTF-8
# expect 4:8: bytes that are not UTF-8
val x = 1 ÿ 2;
print("þ");
