echo - PHP
==========

Выводит одну или несколько строк.

Синтаксис:
  echo expression [, expression ...];

Члены:
  print, printf()

Пример:
<?php echo "Hello, ", $name; ?>
