<datalist> - HTML element
=========================

The datalist element represents a set of option elements that represent predefined options for
other controls. In the rendering, the datalist element represents nothing and it, along with its
children, should be hidden.

Syntax:
  <datalist>...</datalist>

Attributes:
Only the global attributes (id, class, style, title, lang, on... events).

Example:
<datalist>Text</datalist>
