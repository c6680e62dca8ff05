# nothing here
// nor here
/* nor **/
# last line without a line break