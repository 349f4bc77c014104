include - PHP
=============

Вставляет и выполняет другой файл PHP.

Синтаксис:
  include "file.php";

Члены:
  include_once, require, require_once

Пример:
<?php include "header.php"; ?>
