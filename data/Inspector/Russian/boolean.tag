Boolean - JavaScript
====================

Логическое значение: true или false.

Синтаксис:
  new Boolean(value)

Члены:
  toString(), valueOf()

Пример:
var ok = Boolean(0); // false
