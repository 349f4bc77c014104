On Error - VBScript
===================

Decides what happens when a run-time error occurs.

Syntax:
  On Error Resume Next

Members:
  Resume Next, GoTo 0, Err

Example:
On Error Resume Next
x = 1 / 0
If Err.Number <> 0 Then MsgBox Err.Description
