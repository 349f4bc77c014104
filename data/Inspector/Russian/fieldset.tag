<fieldset> - Элемент HTML
=========================

Группирует поля формы, обводя их рамкой.

Синтаксис:
  <fieldset>...</fieldset>

Атрибуты:
  disabled - Элемент недоступен для изменения и не отправляется с формой.
  form - Описание на русском языке не подготовлено. По-английски: This attribute takes the value
  of the `id` attribute of a `<form>` element you want the `<fieldset>` to be part of, even if
  it is not inside the form.
  name - Имя элемента; с ним данные поля отправляются на сервер.

Кроме этих, элемент принимает общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<fieldset>Text</fieldset>
