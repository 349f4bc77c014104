if - JavaScript
===============

Выполняет операторы, если условие истинно.

Синтаксис:
  if (condition) {
    statements
  } else {
    statements
  }

Члены:
  else

Пример:
if (x > 0) {
  alert("positive");
}


If - VBScript
=============

Выполняет операторы, если условие истинно.

Синтаксис:
  If condition Then
    statements
  Else
    statements
  End If

Члены:
  Then, ElseIf, Else, End If

Пример:
If x > 0 Then
  MsgBox "positive"
End If


if - PHP
========

Выполняет операторы, если условие истинно.

Синтаксис:
  if (condition) {
    statements
  } elseif (condition) {
    statements
  } else {
    statements
  }

Члены:
  elseif, else, endif

Пример:
<?php if ($a > $b) { echo "a is bigger"; } ?>
