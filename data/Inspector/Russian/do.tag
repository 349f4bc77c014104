Do - VBScript
=============

Цикл, пока условие истинно или до его выполнения.

Синтаксис:
  Do While condition
    statements
  Loop

Члены:
  While, Until, Loop, Exit Do

Пример:
Do While n > 0
  n = n - 1
Loop
