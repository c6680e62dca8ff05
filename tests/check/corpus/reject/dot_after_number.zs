# expect 2:12: invalid number '0.'
for i in 0..10 { print(i); }
