# expect 2:10: invalid escape '\q' in a string
print("a\qb");
