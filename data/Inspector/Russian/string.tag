String - JavaScript
===================

Строка: последовательность символов.

Синтаксис:
  var s = "text";

Члены:
  length, charAt(), charCodeAt(), endsWith(), includes(), indexOf(), lastIndexOf(), match(),
  padStart(), replace(), slice(), split(), startsWith(), substring(), toLowerCase(),
  toUpperCase(), trim()

Пример:
var s = "Hello";
alert(s.toUpperCase()); // HELLO
