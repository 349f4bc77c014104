parseInt - JavaScript
=====================

Получает целое число из строки.

Синтаксис:
  parseInt(string, radix)

Пример:
var n = parseInt("42px", 10); // 42
