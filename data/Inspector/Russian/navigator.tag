navigator - JavaScript
======================

Сведения о браузере.

Синтаксис:
  navigator.property

Члены:
  language, onLine, userAgent, cookieEnabled

Пример:
alert(navigator.userAgent);
