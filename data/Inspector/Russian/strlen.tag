strlen - PHP
============

Длина строки; строковые функции.

Синтаксис:
  strlen(string)

Члены:
  str_replace(), strpos(), strtolower(), strtoupper(), substr(), trim(), htmlspecialchars(),
  sprintf()

Пример:
<?php echo strlen("Hello"); // 5 ?>
