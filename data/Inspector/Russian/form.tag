<form> - Элемент HTML
=====================

Форма для ввода данных и отправки их на сервер.

Синтаксис:
  <form>...</form>

Атрибуты:
  accept - Описание на русском языке не подготовлено. По-английски: A comma-separated list of
  content types that the server accepts. **Usage note:** This attribute has been removed in
  HTML5 and should no longer be used. Instead, use the `accept` attribute of the specific
  `<input>` element.
  accept-charset - Описание на русском языке не подготовлено. По-английски: A space- or
  comma-delimited list of character encodings that the server accepts. The browser uses them in
  the order in which they are listed. The default value, the reserved string `"UNKNOWN"`,
  indicates the same encoding as that of the document containing the form element. In previous
  versions of HTML, the different character encodings could be delimited by spaces or commas. In
  HTML5, only spaces are allowed as delimiters.
  action - Адрес программы на сервере, которая обрабатывает данные формы.
  autocapitalize - Описание на русском языке не подготовлено. По-английски: This is a
  nonstandard attribute used by iOS Safari Mobile which controls whether and how the text value
  for textual form control descendants should be automatically capitalized as it is
  entered/edited by the user. If the `autocapitalize` attribute is specified on an individual
  form control descendant, it trumps the form-wide `autocapitalize` setting. The non-deprecated
  values are available in iOS 5 and later. The default value is `sentences`. Possible values
  are: * `none`: Completely disables automatic capitalization * `sentences`: Automatically
  capitalize the first letter of sentences. * `words`: Automatically capitalize the first letter
  of words. * `characters`: Automatically capitalize all characters. * `on`: Deprecated since
  iOS 5. * `off`: Deprecated since iOS 5.
  autocomplete - Разрешает или запрещает браузеру подставлять ранее введённые значения.
  (значения: on, off)
  enctype - Способ кодирования данных формы при отправке методом post. (значения:
  application/x-www-form-urlencoded, multipart/form-data, text/plain)
  method - Метод отправки формы: get или post. (значения: get, post, dialog)
  name - Имя элемента; с ним данные поля отправляются на сервер.
  novalidate - Описание на русском языке не подготовлено. По-английски: This Boolean attribute
  indicates that the form is not to be validated when submitted. If this attribute is not
  specified (and therefore the form is validated), this default setting can be overridden by a
  `formnovalidate` attribute on a `<button>` or `<input>` element belonging to the form.
  target - Окно или фрейм, в котором откроется ссылка или результат формы. (значения: _self,
  _blank, _parent, _top)

Кроме этих, элемент принимает общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<form action="/cgi-bin/send" method="post">
  <input type="text" name="user">
  <input type="submit" value="OK">
</form>
