Select Case - VBScript
======================

Выбирает операторы по значению выражения.

Синтаксис:
  Select Case expression
    Case value
      statements
    Case Else
      statements
  End Select

Члены:
  Case, Case Else, End Select

Пример:
Select Case day
  Case 1
    MsgBox "Sunday"
End Select
