<param> - HTML element
======================

The param element defines parameters for plugins invoked by object elements. It does not
represent anything on its own.

Syntax:
  <param>

Attributes:
  name - Name of the parameter.
  type - Only used if the `valuetype` is set to "ref". Specifies the MIME type of values found
  at the URI specified by value.
  value - Specifies the value of the parameter.
  valuetype - Specifies the type of the `value` attribute. Possible values are: * data: Default
  value. The value is passed to the object's implementation as a string. * ref: The value is a
  URI to a resource where run-time values are stored. * object: An ID of another `<object>` in
  the same document.

Besides these, the element takes the global attributes (id, class, style, title, lang, on...
events).

Example:
<param>
