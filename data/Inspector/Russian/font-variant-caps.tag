font-variant-caps - Свойство CSS
================================

Описание на русском языке не подготовлено. По-английски: Specifies control over capitalized
forms.

Синтаксис:
  font-variant-caps: normal | small-caps | all-small-caps | petite-caps | all-petite-caps | unicase | titling-caps;

Значения:
  all-petite-caps
  all-small-caps
  normal
  petite-caps
  small-caps
  titling-caps
  unicase

Пример:
p { font-variant-caps: all-petite-caps; }
<p style="font-variant-caps: all-petite-caps">Text</p>
