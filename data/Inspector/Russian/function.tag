function - JavaScript
=====================

Объявляет функцию.

Синтаксис:
  function name(parameters) {
    statements
  }

Пример:
function sum(a, b) {
  return a + b;
}


Function - VBScript
===================

Объявляет функцию, возвращающую значение.

Синтаксис:
  Function name(arguments)
    name = value
  End Function

Члены:
  End Function, Exit Function

Пример:
Function Twice(x)
  Twice = x * 2
End Function


function - PHP
==============

Объявляет функцию.

Синтаксис:
  function name($arguments) {
    statements
  }

Члены:
  return, global, static

Пример:
<?php function twice($x) { return $x * 2; } ?>
