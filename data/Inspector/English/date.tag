Date - JavaScript
=================

A moment in time, with methods to read and change its parts.

Syntax:
  new Date()
  new Date(year, month, day, hours, minutes, seconds)

Members:
  getDate(), getDay(), getFullYear(), getHours(), getMinutes(), getMonth(), getSeconds(),
  getTime(), setDate(), setFullYear(), setHours(), setMonth(), toLocaleDateString(),
  toLocaleTimeString(), toString(), Date.now()

Example:
var now = new Date();
document.write(now.getFullYear());


date - PHP
==========

Formats a date and time.

Syntax:
  date(format[, timestamp])

Members:
  time(), mktime(), strtotime(), checkdate()

Example:
<?php echo date("d.m.Y H:i"); ?>
