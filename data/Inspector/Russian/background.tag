background - Свойство CSS
=========================

Сокращённая запись свойств фона: цвет, изображение, положение, размер, повтор.

Синтаксис:
  background: <bg-layer>#? , <final-bg-layer>;

Значения:
  fixed
  local
  none
  scroll

Пример:
p { background: #ffffcc; }
<p style="background: #ffffcc">Text</p>
