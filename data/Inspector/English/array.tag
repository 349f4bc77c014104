Array - JavaScript
==================

An ordered list of values, indexed from 0.

Syntax:
  var a = [item1, item2, ...];
  var a = new Array(length);

Members:
  length, concat(), every(), filter(), find(), forEach(), includes(), indexOf(), join(), map(),
  pop(), push(), reduce(), reverse(), shift(), slice(), some(), sort(), splice(), unshift()

Example:
var days = ["Mon", "Tue", "Wed"];
days.push("Thu");
alert(days.length); // 4


array - PHP
===========

Creates an array, and the array functions.

Syntax:
  array(key => value, ...)
  [key => value, ...]

Members:
  count(), array_keys(), array_merge(), array_push(), array_search(), explode(), implode(),
  in_array(), sort()

Example:
<?php $days = array("Mon", "Tue"); echo count($days); ?>
