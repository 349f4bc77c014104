backface-visibility - Свойство CSS
==================================

Описание на русском языке не подготовлено. По-английски: Determines whether or not the 'back'
side of a transformed element is visible when facing the viewer. With an identity transform, the
front side of an element faces the viewer.

Синтаксис:
  backface-visibility: visible | hidden;

Значения:
  hidden
  visible

Пример:
p { backface-visibility: hidden; }
<p style="backface-visibility: hidden">Text</p>
