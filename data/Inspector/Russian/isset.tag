isset - PHP
===========

Проверяет, задана ли переменная и не равна ли она null.

Синтаксис:
  isset($var)

Члены:
  empty(), unset(), is_numeric(), is_array()

Пример:
<?php if (isset($_POST["send"])) { save(); } ?>
