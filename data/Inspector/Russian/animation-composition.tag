animation-composition - Свойство CSS
====================================

Описание на русском языке не подготовлено. По-английски: The composite operation to use when
multiple animations affect the same property.

Синтаксис:
  animation-composition: <single-animation-composition>#;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { animation-composition: inherit; }
<p style="animation-composition: inherit">Text</p>
