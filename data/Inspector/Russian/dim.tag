Dim - VBScript
==============

Объявляет переменные и массивы.

Синтаксис:
  Dim name[(size)]

Члены:
  ReDim, Preserve

Пример:
Dim count, names(10)
