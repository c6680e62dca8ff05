# expect 4:1: unexpected end of file
if (true) {
print(1);
