Number - JavaScript
===================

A numeric value and the limits of numbers.

Syntax:
  new Number(value)

Members:
  toFixed(), toString(), Number.isInteger(), Number.parseFloat(), Number.parseInt(),
  Number.MAX_VALUE, Number.MIN_VALUE, Number.NaN

Example:
var price = 12.5;
alert(price.toFixed(2)); // "12.50"
