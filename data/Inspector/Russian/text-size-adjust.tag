text-size-adjust - Свойство CSS
===============================

Описание на русском языке не подготовлено. По-английски: The text-size-adjust CSS property
controls the text inflation algorithm used on some smartphones and tablets. Other browsers will
ignore this property.

Синтаксис:
  text-size-adjust: none | auto | <percentage>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { text-size-adjust: 50%; }
<p style="text-size-adjust: 50%">Text</p>
