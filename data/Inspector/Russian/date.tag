Date - JavaScript
=================

Дата и время, с методами для чтения и изменения их частей.

Синтаксис:
  new Date()
  new Date(year, month, day, hours, minutes, seconds)

Члены:
  getDate(), getDay(), getFullYear(), getHours(), getMinutes(), getMonth(), getSeconds(),
  getTime(), setDate(), setFullYear(), setHours(), setMonth(), toLocaleDateString(),
  toLocaleTimeString(), toString(), Date.now()

Пример:
var now = new Date();
document.write(now.getFullYear());


date - PHP
==========

Форматирует дату и время.

Синтаксис:
  date(format[, timestamp])

Члены:
  time(), mktime(), strtotime(), checkdate()

Пример:
<?php echo date("d.m.Y H:i"); ?>
