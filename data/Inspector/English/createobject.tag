CreateObject - VBScript
=======================

Creates an object of a registered class.

Syntax:
  Set variable = CreateObject("class")

Members:
  Set, Nothing

Example:
Set fso = CreateObject("Scripting.FileSystemObject")
