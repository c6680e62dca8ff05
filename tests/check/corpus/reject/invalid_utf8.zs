# expect 2:8: bytes that are not UTF-8
print("ÿ");
