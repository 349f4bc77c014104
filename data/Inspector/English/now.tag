Now - VBScript
==============

The current date and time, and the date functions.

Syntax:
  Now()

Members:
  Date, Time, Year, Month, Day, Hour, Minute, DateAdd, DateDiff

Example:
document.write Year(Now)
