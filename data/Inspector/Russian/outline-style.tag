outline-style - Свойство CSS
============================

Описание на русском языке не подготовлено. По-английски: Style of the outline.

Синтаксис:
  outline-style: auto | <outline-line-style>;

Значения:
  auto

Пример:
p { outline-style: auto; }
<p style="outline-style: auto">Text</p>
