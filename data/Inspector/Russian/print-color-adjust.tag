print-color-adjust - Свойство CSS
=================================

Описание на русском языке не подготовлено. По-английски: Defines what optimization the user
agent is allowed to do when adjusting the appearance for an output device.

Синтаксис:
  print-color-adjust: economy | exact;

Значения:
  economy
  exact

Пример:
p { print-color-adjust: economy; }
<p style="print-color-adjust: economy">Text</p>
