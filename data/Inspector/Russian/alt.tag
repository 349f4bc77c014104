alt - Свойство CSS
==================

Описание на русском языке не подготовлено. По-английски: Provides alternative text for assistive
technology to replace the generated content of a ::before or ::after element.

Синтаксис:
  alt: value;

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { alt: inherit; }
<p style="alt: inherit">Text</p>
