Len - VBScript
==============

The number of characters in a string.

Syntax:
  Len(string)

Example:
n = Len("Hello") ' 5
