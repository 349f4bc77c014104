Do - VBScript
=============

A loop while or until a condition holds.

Syntax:
  Do While condition
    statements
  Loop

Members:
  While, Until, Loop, Exit Do

Example:
Do While n > 0
  n = n - 1
Loop
