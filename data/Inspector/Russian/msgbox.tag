MsgBox - VBScript
=================

Показывает окно сообщения и возвращает нажатую кнопку.

Синтаксис:
  MsgBox(prompt[, buttons][, title])

Члены:
  vbOKOnly, vbOKCancel, vbYesNo, vbCritical, vbQuestion, vbExclamation, vbInformation

Пример:
If MsgBox("Continue?", vbYesNo) = vbYes Then
  Run
End If
