# expect 2:27: invalid character '必'
recipes.addShaped('CTa7',<必填>*1,[[null,null,null],[null,null,null],[null,null,null]]);
