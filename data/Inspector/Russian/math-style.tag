math-style - Свойство CSS
=========================

Описание на русском языке не подготовлено. По-английски: The math-style property indicates
whether MathML equations should render with normal or compact height.

Синтаксис:
  math-style: normal | compact;

Значения:
  normal
  compact

Пример:
p { math-style: normal; }
<p style="math-style: normal">Text</p>
