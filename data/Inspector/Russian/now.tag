Now - VBScript
==============

Текущие дата и время и функции работы с датами.

Синтаксис:
  Now()

Члены:
  Date, Time, Year, Month, Day, Hour, Minute, DateAdd, DateDiff

Пример:
document.write Year(Now)
