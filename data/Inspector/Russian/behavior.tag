behavior - Свойство CSS
=======================

Описание на русском языке не подготовлено. По-английски: IE only. Used to extend behaviors of
the browser.

Синтаксис:
  behavior: value;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { behavior: inherit; }
<p style="behavior: inherit">Text</p>
