switch - JavaScript
===================

Выбирает операторы по значению выражения.

Синтаксис:
  switch (expression) {
    case value:
      statements
      break;
    default:
      statements
  }

Члены:
  case, default, break

Пример:
switch (day) {
  case 0: alert("Sunday"); break;
  default: alert("Weekday");
}
