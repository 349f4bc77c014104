<object> - Элемент HTML
=======================

Встраивает внешний объект: изображение, другую страницу, подключаемый модуль.

Синтаксис:
  <object>...</object>

Атрибуты:
  archive - Описание на русском языке не подготовлено. По-английски: A space-separated list of
  URIs for archives of resources for the object.
  border - Толщина рамки в пикселях.
  classid - Описание на русском языке не подготовлено. По-английски: The URI of the object's
  implementation. It can be used together with, or in place of, the **data** attribute.
  codebase - Описание на русском языке не подготовлено. По-английски: The base path used to
  resolve relative URIs specified by **classid**, **data**, or **archive**. If not specified,
  the default is the base URI of the current document.
  codetype - Описание на русском языке не подготовлено. По-английски: The content type of the
  data specified by **classid**.
  data - Описание на русском языке не подготовлено. По-английски: The address of the resource as
  a valid URL. At least one of **data** and **type** must be defined.
  declare - Описание на русском языке не подготовлено. По-английски: The presence of this
  Boolean attribute makes this element a declaration only. The object must be instantiated by a
  subsequent `<object>` element. In HTML5, repeat the <object> element completely each that that
  the resource is reused.
  form - Описание на русском языке не подготовлено. По-английски: The form element, if any, that
  the object element is associated with (its _form owner_). The value of the attribute must be
  an ID of a `<form>` element in the same document.
  height - Высота элемента.
  name - Имя элемента; с ним данные поля отправляются на сервер.
  standby - Описание на русском языке не подготовлено. По-английски: A message that the browser
  can show while loading the object's implementation and data.
  tabindex - Порядок перехода к элементу клавишей Tab.
  type - Тип элемента или ресурса (например, вид поля input или MIME-тип).
  typemustmatch - Описание на русском языке не подготовлено. По-английски: This Boolean
  attribute indicates if the **type** attribute and the actual content type of the resource must
  match to be used.
  usemap - Описание на русском языке не подготовлено. По-английски: A hash-name reference to a
  `<map>`.") element; that is a '#' followed by the value of a `name` of a map element.
  width - Ширина элемента.

Кроме этих, элемент принимает общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<object>Text</object>


Object - JavaScript
===================

Основа всех объектов: набор именованных свойств.

Синтаксис:
  var o = { name: value, ... };

Члены:
  Object.assign(), Object.create(), Object.entries(), Object.keys(), Object.values(),
  hasOwnProperty(), toString()

Пример:
var user = { name: "Ann", age: 30 };
alert(Object.keys(user).join(", "));
