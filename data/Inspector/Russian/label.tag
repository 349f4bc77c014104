<label> - Элемент HTML
======================

Подпись к полю формы; щелчок по ней передаёт фокус полю.

Синтаксис:
  <label>...</label>

Атрибуты:
  for - Идентификатор поля формы, к которому относится подпись.
  form - Описание на русском языке не подготовлено. По-английски: The `<form>` element with
  which the label is associated (its _form owner_). If specified, the value of the attribute is
  the `id` of a `<form>` element in the same document. This lets you place label elements
  anywhere within a document, not just as descendants of their form elements.

Кроме этих, элемент принимает общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<label>Text</label>
