<slot> - HTML element
=====================

The slot element is a placeholder inside a web component that you can fill with your own markup,
which lets you create separate DOM trees and present them together.

Syntax:
  <slot>...</slot>

Attributes:
  name - The slot's name. A **named slot** is a `<slot>` element with a `name` attribute.

Besides these, the element takes the global attributes (id, class, style, title, lang, on...
events).

Example:
<slot>Text</slot>
