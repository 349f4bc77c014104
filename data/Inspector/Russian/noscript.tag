<noscript> - Элемент HTML
=========================

Содержимое для браузеров, в которых сценарии отключены.

Синтаксис:
  <noscript>...</noscript>

Атрибуты:
Только общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<noscript>Text</noscript>
