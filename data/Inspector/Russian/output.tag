<output> - Элемент HTML
=======================

Описание на русском языке не подготовлено. По-английски: The output element represents the
result of a calculation performed by the application, or the result of a user action.

Синтаксис:
  <output>...</output>

Атрибуты:
  for - Идентификатор поля формы, к которому относится подпись.
  form - Описание на русском языке не подготовлено. По-английски: The form element that this
  element is associated with (its "form owner"). The value of the attribute must be an `id` of a
  form element in the same document. If this attribute is not specified, the output element must
  be a descendant of a form element. This attribute enables you to place output elements
  anywhere within a document, not just as descendants of their form elements.
  name - Имя элемента; с ним данные поля отправляются на сервер.

Кроме этих, элемент принимает общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<output>Text</output>
