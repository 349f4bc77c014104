document - JavaScript
=====================

Загруженная в окно страница и её элементы.

Синтаксис:
  document.property
  document.method()

Члены:
  body, cookie, forms, images, links, title, URL, createElement(), getElementById(),
  getElementsByTagName(), querySelector(), querySelectorAll(), write(), writeln()

Пример:
document.getElementById("info").textContent = "Done";
