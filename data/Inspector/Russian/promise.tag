Promise - JavaScript
====================

Результат операции, которая завершится позже.

Синтаксис:
  new Promise(function (resolve, reject) { ... })

Члены:
  then(), catch(), finally(), Promise.all(), Promise.resolve(), Promise.reject()

Пример:
fetch("data.json").then(function (r) { return r.json(); });
