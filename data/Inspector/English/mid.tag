Mid - VBScript
==============

Part of a string, and the other string functions.

Syntax:
  Mid(string, start[, length])

Members:
  Left, Right, InStr, Replace, Trim, UCase, LCase

Example:
s = Mid("Hello", 2, 3) ' "ell"
