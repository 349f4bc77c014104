fopen - PHP
===========

Открывает файл; функции работы с файлами.

Синтаксис:
  fopen(filename, mode)

Члены:
  fclose(), fgets(), fwrite(), file_get_contents(), file_put_contents(), file_exists()

Пример:
<?php $text = file_get_contents("data.txt"); ?>
