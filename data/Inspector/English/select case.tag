Select Case - VBScript
======================

Chooses statements by the value of an expression.

Syntax:
  Select Case expression
    Case value
      statements
    Case Else
      statements
  End Select

Members:
  Case, Case Else, End Select

Example:
Select Case day
  Case 1
    MsgBox "Sunday"
End Select
