# expect 4:1: comment without its closing */
/* never closed
print(1);
