<selectedcontent> - HTML element
================================

The selectedcontent element can be used to display the content of the currently selected option
element inside of a closed select element.

Syntax:
  <selectedcontent>...</selectedcontent>

Attributes:
Only the global attributes (id, class, style, title, lang, on... events).

Example:
<selectedcontent>Text</selectedcontent>
