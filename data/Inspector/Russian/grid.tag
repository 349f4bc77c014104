grid - Свойство CSS
===================

Описание на русском языке не подготовлено. По-английски: The grid CSS property is a shorthand
property that sets all of the explicit grid properties ('grid-template-rows',
'grid-template-columns', and 'grid-template-areas'), and all the implicit grid properties
('grid-auto-rows', 'grid-auto-columns', and 'grid-auto-flow'), in a single declaration.

Синтаксис:
  grid: <'grid-template'> | <'grid-template-rows'> / [ auto-flow && dense? ] <'grid-auto-columns'>? | [ auto-flow && dense? ] <'grid-auto-rows'>? / <'grid-template-columns'>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { grid: inherit; }
<p style="grid: inherit">Text</p>
