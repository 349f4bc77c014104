<header> - Элемент HTML
=======================

Вводная часть страницы или раздела: логотип, заголовок, навигация.

Синтаксис:
  <header>...</header>

Атрибуты:
Только общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<header>Text</header>


header - PHP
============

Отправляет заголовок HTTP.

Синтаксис:
  header(string)

Члены:
  setcookie(), session_start(), exit()

Пример:
<?php header("Location: index.php"); exit; ?>
