<dialog> - Элемент HTML
=======================

Описание на русском языке не подготовлено. По-английски: The dialog element represents a part of
an application that a user interacts with to perform a task, for example a dialog box,
inspector, or window.

Синтаксис:
  <dialog>...</dialog>

Атрибуты:
  open - Описание на русском языке не подготовлено. По-английски: Indicates that the dialog is
  active and available for interaction. When the `open` attribute is not set, the dialog
  shouldn't be shown to the user.

Кроме этих, элемент принимает общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<dialog>Text</dialog>
