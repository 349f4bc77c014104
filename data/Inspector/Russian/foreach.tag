foreach - PHP
=============

Цикл по элементам массива.

Синтаксис:
  foreach ($array as $key => $value) {
    statements
  }

Члены:
  as, endforeach

Пример:
<?php foreach ($list as $item) { echo "<li>$item</li>"; } ?>
