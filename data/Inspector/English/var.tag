<var> - HTML element
====================

The var element represents a variable. This could be an actual variable in a mathematical
expression or programming context, an identifier representing a constant, a symbol identifying a
physical quantity, a function parameter, or just be a term used as a placeholder in prose.

Syntax:
  <var>...</var>

Attributes:
Only the global attributes (id, class, style, title, lang, on... events).

Example:
<var>Text</var>


var - JavaScript
================

Declares a variable.

Syntax:
  var name = value;

Members:
  let, const

Example:
var count = 0;
const max = 10;
