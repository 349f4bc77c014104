function - JavaScript
=====================

Declares a function.

Syntax:
  function name(parameters) {
    statements
  }

Example:
function sum(a, b) {
  return a + b;
}


Function - VBScript
===================

Declares a function that returns a value.

Syntax:
  Function name(arguments)
    name = value
  End Function

Members:
  End Function, Exit Function

Example:
Function Twice(x)
  Twice = x * 2
End Function


function - PHP
==============

Declares a function.

Syntax:
  function name($arguments) {
    statements
  }

Members:
  return, global, static

Example:
<?php function twice($x) { return $x * 2; } ?>
