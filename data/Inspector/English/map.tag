<map> - HTML element
====================

The map element, in conjunction with an img element and any area element descendants, defines an
image map. The element represents its children.

Syntax:
  <map>...</map>

Attributes:
  name - The name attribute gives the map a name so that it can be referenced. The attribute
  must be present and must have a non-empty value with no space characters. The value of the
  name attribute must not be a compatibility-caseless match for the value of the name attribute
  of another map element in the same document. If the id attribute is also specified, both
  attributes must have the same value.

Besides these, the element takes the global attributes (id, class, style, title, lang, on...
events).

Example:
<map>Text</map>
