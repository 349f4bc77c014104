Number - JavaScript
===================

Число и пределы числовых значений.

Синтаксис:
  new Number(value)

Члены:
  toFixed(), toString(), Number.isInteger(), Number.parseFloat(), Number.parseInt(),
  Number.MAX_VALUE, Number.MIN_VALUE, Number.NaN

Пример:
var price = 12.5;
alert(price.toFixed(2)); // "12.50"
