window - JavaScript
===================

Окно браузера и его глобальные функции.

Синтаксис:
  window.property
  window.method()

Члены:
  alert(), clearInterval(), clearTimeout(), close(), confirm(), location, navigator, open(),
  print(), prompt(), scrollTo(), setInterval(), setTimeout(), status, innerHeight, innerWidth

Пример:
window.setTimeout(function () { alert("5 seconds"); }, 5000);
