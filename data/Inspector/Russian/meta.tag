<meta> - Элемент HTML
=====================

Метаданные документа: кодировка, описание, ключевые слова, настройки области просмотра.

Синтаксис:
  <meta>

Атрибуты:
  charset - Кодировка документа или подключаемого ресурса.
  content - Значение метаданных, заданных атрибутом name или http-equiv.
  http-equiv - Имя заголовка HTTP, который заменяет элемент meta.
  name - Имя элемента; с ним данные поля отправляются на сервер.
  scheme - Описание на русском языке не подготовлено. По-английски: This attribute defines the
  scheme in which metadata is described. A scheme is a context leading to the correct
  interpretations of the `content` value, like a format. **Warning:** Do not use this value, as
  it is obsolete. There is no replacement as there was no real usage for it.

Кроме этих, элемент принимает общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<meta charset="windows-1251">
<meta name="description" content="Page description">
