dynamic-range-limit - Свойство CSS
==================================



Синтаксис:
  dynamic-range-limit: standard | no-limit | constrained | <dynamic-range-limit-mix()>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { dynamic-range-limit: inherit; }
<p style="dynamic-range-limit: inherit">Text</p>
