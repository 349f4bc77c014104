text-emphasis - Свойство CSS
============================

Описание на русском языке не подготовлено. По-английски: The text-emphasis CSS property is a
shorthand property for setting text-emphasis-style and text-emphasis-color in one declaration.
This property will apply the specified emphasis mark to each character of the element's text,
except separator characters, like spaces, and control characters.

Синтаксис:
  text-emphasis: <'text-emphasis-style'> || <'text-emphasis-color'>;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { text-emphasis: inherit; }
<p style="text-emphasis: inherit">Text</p>
