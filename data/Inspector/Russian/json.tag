JSON - JavaScript
=================

Чтение и запись данных в формате JSON.

Синтаксис:
  JSON.parse(text)
  JSON.stringify(value)

Члены:
  JSON.parse(), JSON.stringify()

Пример:
var o = JSON.parse('{"a": 1}');
alert(JSON.stringify(o));
