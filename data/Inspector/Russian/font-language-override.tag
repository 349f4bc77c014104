font-language-override - Свойство CSS
=====================================

Описание на русском языке не подготовлено. По-английски: The value of 'normal' implies that when
rendering with OpenType fonts the language of the document is used to infer the OpenType
language system, used to select language specific features when rendering.

Синтаксис:
  font-language-override: normal | <string>;

Значения:
  normal

Пример:
p { font-language-override: normal; }
<p style="font-language-override: normal">Text</p>
