<head> - Элемент HTML
=====================

Заголовочная часть документа: название, метаданные, стили и сценарии.

Синтаксис:
  <head>...</head>

Атрибуты:
  profile - Описание на русском языке не подготовлено. По-английски: The URIs of one or more
  metadata profiles, separated by white space.

Кроме этих, элемент принимает общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<head>
  <meta charset="windows-1251">
  <title>Title</title>
</head>
