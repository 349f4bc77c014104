padding-block-start - Свойство CSS
==================================

Описание на русском языке не подготовлено. По-английски: Logical 'padding-top'. Mapping depends
on the parent element's 'writing-mode', 'direction', and 'text-orientation'.

Синтаксис:
  padding-block-start: <'padding-top'>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { padding-block-start: inherit; }
<p style="padding-block-start: inherit">Text</p>
