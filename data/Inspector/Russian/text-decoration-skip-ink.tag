text-decoration-skip-ink - Свойство CSS
=======================================

Описание на русском языке не подготовлено. По-английски: The text-decoration-skip-ink CSS
property specifies how overlines and underlines are drawn when they pass over glyph ascenders
and descenders.

Синтаксис:
  text-decoration-skip-ink: auto | all | none;

Значения:
  auto
  all
  none

Пример:
p { text-decoration-skip-ink: auto; }
<p style="text-decoration-skip-ink: auto">Text</p>
