while - JavaScript
==================

Цикл, выполняемый, пока условие истинно.

Синтаксис:
  while (condition) {
    statements
  }

Члены:
  do, break, continue

Пример:
var n = 3;
while (n > 0) {
  n--;
}


while - PHP
===========

Цикл, выполняемый, пока условие истинно.

Синтаксис:
  while (condition) {
    statements
  }

Члены:
  do, endwhile

Пример:
<?php while ($row = $result->fetch_assoc()) { echo $row["name"]; } ?>
