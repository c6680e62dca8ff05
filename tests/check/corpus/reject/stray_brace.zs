# expect 3:1: unexpected '}'
print(1);
}
print(2);
