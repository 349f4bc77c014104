<object> - HTML element
=======================

The object element can represent an external resource, which, depending on the type of the
resource, will either be treated as an image, as a nested browsing context, or as an external
resource to be processed by a plugin.

Syntax:
  <object>...</object>

Attributes:
  archive - A space-separated list of URIs for archives of resources for the object.
  border - The width of a border around the control, in pixels.
  classid - The URI of the object's implementation. It can be used together with, or in place
  of, the **data** attribute.
  codebase - The base path used to resolve relative URIs specified by **classid**, **data**, or
  **archive**. If not specified, the default is the base URI of the current document.
  codetype - The content type of the data specified by **classid**.
  data - The address of the resource as a valid URL. At least one of **data** and **type** must
  be defined.
  declare - The presence of this Boolean attribute makes this element a declaration only. The
  object must be instantiated by a subsequent `<object>` element. In HTML5, repeat the <object>
  element completely each that that the resource is reused.
  form - The form element, if any, that the object element is associated with (its _form
  owner_). The value of the attribute must be an ID of a `<form>` element in the same document.
  height - The height of the displayed resource, in CSS pixels. -- (Absolute values only. NO
  percentages)
  name - The name of valid browsing context (HTML5), or the name of the control (HTML 4).
  standby - A message that the browser can show while loading the object's implementation and
  data.
  tabindex - The position of the element in the tabbing navigation order for the current
  document.
  type - The content type of the resource specified by **data**. At least one of **data** and
  **type** must be defined.
  typemustmatch - This Boolean attribute indicates if the **type** attribute and the actual
  content type of the resource must match to be used.
  usemap - A hash-name reference to a `<map>`.") element; that is a '#' followed by the value of
  a `name` of a map element.
  width - The width of the display resource, in CSS pixels. -- (Absolute values only. NO
  percentages)

Besides these, the element takes the global attributes (id, class, style, title, lang, on...
events).

Example:
<object>Text</object>


Object - JavaScript
===================

The base of all objects; a set of named properties.

Syntax:
  var o = { name: value, ... };

Members:
  Object.assign(), Object.create(), Object.entries(), Object.keys(), Object.values(),
  hasOwnProperty(), toString()

Example:
var user = { name: "Ann", age: 30 };
alert(Object.keys(user).join(", "));
