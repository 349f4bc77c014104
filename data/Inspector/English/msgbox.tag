MsgBox - VBScript
=================

Shows a message box and returns the button pressed.

Syntax:
  MsgBox(prompt[, buttons][, title])

Members:
  vbOKOnly, vbOKCancel, vbYesNo, vbCritical, vbQuestion, vbExclamation, vbInformation

Example:
If MsgBox("Continue?", vbYesNo) = vbYes Then
  Run
End If
