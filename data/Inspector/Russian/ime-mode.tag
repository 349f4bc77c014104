ime-mode - Свойство CSS
=======================

Описание на русском языке не подготовлено. По-английски: Controls the state of the input method
editor for text fields.

Синтаксис:
  ime-mode: auto | normal | active | inactive | disabled;

Значения:
  active
  auto
  disabled
  inactive
  normal

Пример:
p { ime-mode: active; }
<p style="ime-mode: active">Text</p>
