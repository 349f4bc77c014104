font-variant-emoji - Свойство CSS
=================================

Описание на русском языке не подготовлено. По-английски: The font-variant-emoji CSS property
specifies the default presentation style for displaying emojis.

Синтаксис:
  font-variant-emoji: normal | text | emoji | unicode;

Значения:
  normal
  text
  emoji
  unicode

Пример:
p { font-variant-emoji: normal; }
<p style="font-variant-emoji: normal">Text</p>
