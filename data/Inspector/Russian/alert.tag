alert - JavaScript
==================

Показывает окно сообщения с кнопкой OK.

Синтаксис:
  alert(message)

Пример:
alert("Saved");
