RegExp - JavaScript
===================

Регулярное выражение для поиска и замены текста.

Синтаксис:
  /pattern/flags
  new RegExp(pattern, flags)

Члены:
  exec(), test(), lastIndex, source, flags

Пример:
var re = /\d+/g;
alert("a1b22".match(re)); // 1,22
