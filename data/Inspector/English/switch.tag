switch - JavaScript
===================

Chooses statements by the value of an expression.

Syntax:
  switch (expression) {
    case value:
      statements
      break;
    default:
      statements
  }

Members:
  case, default, break

Example:
switch (day) {
  case 0: alert("Sunday"); break;
  default: alert("Weekday");
}
