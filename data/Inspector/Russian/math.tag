Math - JavaScript
=================

Математические константы и функции.

Синтаксис:
  Math.function(arguments)

Члены:
  Math.PI, Math.abs(), Math.ceil(), Math.floor(), Math.max(), Math.min(), Math.pow(),
  Math.random(), Math.round(), Math.sqrt()

Пример:
var dice = Math.floor(Math.random() * 6) + 1;
