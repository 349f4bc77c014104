math-depth - Свойство CSS
=========================

Описание на русском языке не подготовлено. По-английски: Describe a notion of "depth" for each
element of a mathematical formula, with respect to the top-level container of that formula.

Синтаксис:
  math-depth: auto-add | add(<integer>) | <integer>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { math-depth: 2; }
<p style="math-depth: 2">Text</p>
