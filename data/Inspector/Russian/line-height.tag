line-height - Свойство CSS
==========================

Межстрочный интервал.

Синтаксис:
  line-height: normal | <number> | <length> | <percentage>;

Значения:
  normal

Пример:
p { line-height: 1.5; }
<p style="line-height: 1.5">Text</p>
