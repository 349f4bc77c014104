for - JavaScript
================

Цикл со счётчиком.

Синтаксис:
  for (start; condition; step) {
    statements
  }

Члены:
  break, continue

Пример:
for (var i = 0; i < 10; i++) {
  document.write(i);
}


For - VBScript
==============

Цикл со счётчиком.

Синтаксис:
  For counter = start To end [Step step]
    statements
  Next

Члены:
  To, Step, Next, Exit For

Пример:
For i = 1 To 10
  document.write i
Next


for - PHP
=========

Цикл со счётчиком.

Синтаксис:
  for (start; condition; step) {
    statements
  }

Члены:
  break, continue

Пример:
<?php for ($i = 1; $i <= 10; $i++) echo $i; ?>
