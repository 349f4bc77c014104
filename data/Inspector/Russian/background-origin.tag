background-origin - Свойство CSS
================================

Описание на русском языке не подготовлено. По-английски: For elements rendered as a single box,
specifies the background positioning area. For elements rendered as multiple boxes (e.g., inline
boxes on several lines, boxes on several pages) specifies which boxes 'box-decoration-break'
operates on to determine the background positioning area(s).

Синтаксис:
  background-origin: <visual-box>#;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { background-origin: inherit; }
<p style="background-origin: inherit">Text</p>
