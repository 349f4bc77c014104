JSON - JavaScript
=================

Reading and writing data in JSON notation.

Syntax:
  JSON.parse(text)
  JSON.stringify(value)

Members:
  JSON.parse(), JSON.stringify()

Example:
var o = JSON.parse('{"a": 1}');
alert(JSON.stringify(o));
