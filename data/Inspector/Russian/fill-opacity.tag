fill-opacity - Свойство CSS
===========================

Описание на русском языке не подготовлено. По-английски: Specifies the opacity of the painting
operation used to paint the interior the current object.

Синтаксис:
  fill-opacity: <'opacity'>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { fill-opacity: inherit; }
<p style="fill-opacity: inherit">Text</p>
