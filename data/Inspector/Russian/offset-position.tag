offset-position - Свойство CSS
==============================

Описание на русском языке не подготовлено. По-английски: Specifies the initial position of the
offset path. If position is specified with static, offset-position would be ignored.

Синтаксис:
  offset-position: normal | auto | <position>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { offset-position: inherit; }
<p style="offset-position: inherit">Text</p>
