<button> - Элемент HTML
=======================

Кнопка: отправляет форму, сбрасывает её или выполняет сценарий.

Синтаксис:
  <button>...</button>

Атрибуты:
  autocomplete - Разрешает или запрещает браузеру подставлять ранее введённые значения.
  autofocus - Поле получает фокус сразу после загрузки страницы.
  disabled - Элемент недоступен для изменения и не отправляется с формой.
  form - Описание на русском языке не подготовлено. По-английски: The form element that the
  button is associated with (its _form owner_). The value of the attribute must be the **id**
  attribute of a `<form>` element in the same document. If this attribute is not specified, the
  `<button>` element will be associated to an ancestor `<form>` element, if one exists. This
  attribute enables you to associate `<button>` elements to `<form>` elements anywhere within a
  document, not just as descendants of `<form>` elements.
  formaction - Описание на русском языке не подготовлено. По-английски: The URI of a program
  that processes the information submitted by the button. If specified, it overrides the
  `action` attribute of the button's form owner.
  formenctype - Описание на русском языке не подготовлено. По-английски: If the button is a
  submit button, this attribute specifies the type of content that is used to submit the form to
  the server. Possible values are: * `application/x-www-form-urlencoded`: The default value if
  the attribute is not specified. * `multipart/form-data`: Use this value if you are using an
  `<input>` element with the `type` attribute set to `file`. * `text/plain` If this attribute is
  specified, it overrides the `enctype` attribute of the button's form owner. (значения:
  application/x-www-form-urlencoded, multipart/form-data, text/plain)
  formmethod - Описание на русском языке не подготовлено. По-английски: If the button is a
  submit button, this attribute specifies the HTTP method that the browser uses to submit the
  form. Possible values are: * `post`: The data from the form are included in the body of the
  form and sent to the server. * `get`: The data from the form are appended to the **form**
  attribute URI, with a '?' as a separator, and the resulting URI is sent to the server. Use
  this method when the form has no side-effects and contains only ASCII characters. If
  specified, this attribute overrides the `method` attribute of the button's form owner.
  (значения: get, post)
  formnovalidate - Описание на русском языке не подготовлено. По-английски: If the button is a
  submit button, this Boolean attribute specifies that the form is not to be validated when it
  is submitted. If this attribute is specified, it overrides the `novalidate` attribute of the
  button's form owner.
  formtarget - Описание на русском языке не подготовлено. По-английски: If the button is a
  submit button, this attribute is a name or keyword indicating where to display the response
  that is received after submitting the form. This is a name of, or keyword for, a _browsing
  context_ (for example, tab, window, or inline frame). If this attribute is specified, it
  overrides the `target` attribute of the button's form owner. The following keywords have
  special meanings: * `_self`: Load the response into the same browsing context as the current
  one. This value is the default if the attribute is not specified. * `_blank`: Load the
  response into a new unnamed browsing context. * `_parent`: Load the response into the parent
  browsing context of the current one. If there is no parent, this option behaves the same way
  as `_self`. * `_top`: Load the response into the top-level browsing context (that is, the
  browsing context that is an ancestor of the current one, and has no parent). If there is no
  parent, this option behaves the same way as `_self`.
  name - Имя элемента; с ним данные поля отправляются на сервер.
  popovertarget - Описание на русском языке не подготовлено. По-английски: Turns the button into
  a popover control button; takes the ID of the popover element to control as its value.
  popovertargetaction - Описание на русском языке не подготовлено. По-английски: Specifies the
  action to be performed on a popover element being controlled by the button.
  type - Тип элемента или ресурса (например, вид поля input или MIME-тип). (значения: button,
  submit, reset)
  value - Начальное значение поля или значение пункта.

Кроме этих, элемент принимает общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<button>Text</button>
