<sub> - HTML element
====================

The sub element represents a subscript.

Syntax:
  <sub>...</sub>

Attributes:
Only the global attributes (id, class, style, title, lang, on... events).

Example:
<sub>Text</sub>


Sub - VBScript
==============

Declares a procedure.

Syntax:
  Sub name(arguments)
    statements
  End Sub

Members:
  End Sub, Exit Sub, Call

Example:
Sub Greet(name)
  MsgBox "Hello, " & name
End Sub
