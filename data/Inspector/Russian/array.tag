Array - JavaScript
==================

Массив: упорядоченный список значений с номерами от 0.

Синтаксис:
  var a = [item1, item2, ...];
  var a = new Array(length);

Члены:
  length, concat(), every(), filter(), find(), forEach(), includes(), indexOf(), join(), map(),
  pop(), push(), reduce(), reverse(), shift(), slice(), some(), sort(), splice(), unshift()

Пример:
var days = ["Mon", "Tue", "Wed"];
days.push("Thu");
alert(days.length); // 4


array - PHP
===========

Создаёт массив; функции работы с массивами.

Синтаксис:
  array(key => value, ...)
  [key => value, ...]

Члены:
  count(), array_keys(), array_merge(), array_push(), array_search(), explode(), implode(),
  in_array(), sort()

Пример:
<?php $days = array("Mon", "Tue"); echo count($days); ?>
