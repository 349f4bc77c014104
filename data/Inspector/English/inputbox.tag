InputBox - VBScript
===================

Asks the user for a text.

Syntax:
  InputBox(prompt[, title][, default])

Example:
name = InputBox("Your name:")
