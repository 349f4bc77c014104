position-try - Свойство CSS
===========================

Описание на русском языке не подготовлено. По-английски: This shorthand sets both
position-try-options and position-try-order. If <'position-try-order'> is omitted, it’s set to
the property’s initial value.

Синтаксис:
  position-try: <'position-try-order'>? <'position-try-fallbacks'>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { position-try: inherit; }
<p style="position-try: inherit">Text</p>
