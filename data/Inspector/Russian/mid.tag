Mid - VBScript
==============

Часть строки и другие строковые функции.

Синтаксис:
  Mid(string, start[, length])

Члены:
  Left, Right, InStr, Replace, Trim, UCase, LCase

Пример:
s = Mid("Hello", 2, 3) ' "ell"
