On Error - VBScript
===================

Задаёт, что делать при ошибке выполнения.

Синтаксис:
  On Error Resume Next

Члены:
  Resume Next, GoTo 0, Err

Пример:
On Error Resume Next
x = 1 / 0
If Err.Number <> 0 Then MsgBox Err.Description
