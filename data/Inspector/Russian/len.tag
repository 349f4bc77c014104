Len - VBScript
==============

Число символов в строке.

Синтаксис:
  Len(string)

Пример:
n = Len("Hello") ' 5
