will-change - Свойство CSS
==========================

Описание на русском языке не подготовлено. По-английски: Provides a rendering hint to the user
agent, stating what kinds of changes the author expects to perform on the element.

Синтаксис:
  will-change: auto | <animateable-feature>#;

Значения:
  auto
  contents
  scroll-position

Пример:
p { will-change: auto; }
<p style="will-change: auto">Text</p>
