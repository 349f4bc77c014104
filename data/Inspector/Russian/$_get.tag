$_GET - PHP
===========

Переменные, переданные сценарию в адресе и в запросе.

Синтаксис:
  $_GET["name"]

Члены:
  $_POST, $_REQUEST, $_COOKIE, $_SESSION, $_SERVER, $_FILES

Пример:
<?php $page = isset($_GET["page"]) ? (int)$_GET["page"] : 1; ?>
