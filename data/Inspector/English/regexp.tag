RegExp - JavaScript
===================

A regular expression for finding and replacing text.

Syntax:
  /pattern/flags
  new RegExp(pattern, flags)

Members:
  exec(), test(), lastIndex, source, flags

Example:
var re = /\d+/g;
alert("a1b22".match(re)); // 1,22
