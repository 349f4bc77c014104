Dim - VBScript
==============

Declares variables and arrays.

Syntax:
  Dim name[(size)]

Members:
  ReDim, Preserve

Example:
Dim count, names(10)
