font-optical-sizing - Свойство CSS
==================================

Описание на русском языке не подготовлено. По-английски: The font-optical-sizing CSS property
allows developers to control whether browsers render text with slightly differing visual
representations to optimize viewing at different sizes, or not. This only works for fonts that
have an optical size variation axis.

Синтаксис:
  font-optical-sizing: auto | none;

Значения:
  auto
  none

Пример:
p { font-optical-sizing: auto; }
<p style="font-optical-sizing: auto">Text</p>
