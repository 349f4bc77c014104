location - JavaScript
=====================

Адрес страницы, открытой в окне.

Синтаксис:
  location.property

Члены:
  hash, host, href, pathname, protocol, search, assign(), reload(), replace()

Пример:
location.href = "index.html";
