<slot> - Элемент HTML
=====================

Описание на русском языке не подготовлено. По-английски: The slot element is a placeholder
inside a web component that you can fill with your own markup, which lets you create separate
DOM trees and present them together.

Синтаксис:
  <slot>...</slot>

Атрибуты:
  name - Имя элемента; с ним данные поля отправляются на сервер.

Кроме этих, элемент принимает общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<slot>Text</slot>
