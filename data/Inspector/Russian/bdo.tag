<bdo> - Элемент HTML
====================

Описание на русском языке не подготовлено. По-английски: The bdo element represents explicit
text directionality formatting control for its children. It allows authors to override the
Unicode bidirectional algorithm by explicitly specifying a direction override. [BIDI]

Синтаксис:
  <bdo>...</bdo>

Атрибуты:
  dir - Направление текста: слева направо или справа налево.

Кроме этих, элемент принимает общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<bdo>Text</bdo>
