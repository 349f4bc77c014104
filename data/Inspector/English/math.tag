Math - JavaScript
=================

Mathematical constants and functions.

Syntax:
  Math.function(arguments)

Members:
  Math.PI, Math.abs(), Math.ceil(), Math.floor(), Math.max(), Math.min(), Math.pow(),
  Math.random(), Math.round(), Math.sqrt()

Example:
var dice = Math.floor(Math.random() * 6) + 1;
