appearance - Свойство CSS
=========================

Описание на русском языке не подготовлено. По-английски: Changes the appearance of buttons and
other controls to resemble native controls.

Синтаксис:
  appearance: none | auto | <compat-auto> | <compat-special>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { appearance: inherit; }
<p style="appearance: inherit">Text</p>
