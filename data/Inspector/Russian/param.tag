<param> - Элемент HTML
======================

Параметр, передаваемый объекту object.

Синтаксис:
  <param>

Атрибуты:
  name - Имя элемента; с ним данные поля отправляются на сервер.
  type - Тип элемента или ресурса (например, вид поля input или MIME-тип).
  value - Начальное значение поля или значение пункта.
  valuetype - Описание на русском языке не подготовлено. По-английски: Specifies the type of the
  `value` attribute. Possible values are: * data: Default value. The value is passed to the
  object's implementation as a string. * ref: The value is a URI to a resource where run-time
  values are stored. * object: An ID of another `<object>` in the same document.

Кроме этих, элемент принимает общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<param>
