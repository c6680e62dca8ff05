# expect 2:10: identifier expected
function(x) { return x; };
