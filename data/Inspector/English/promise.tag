Promise - JavaScript
====================

The result of an operation that completes later.

Syntax:
  new Promise(function (resolve, reject) { ... })

Members:
  then(), catch(), finally(), Promise.all(), Promise.resolve(), Promise.reject()

Example:
fetch("data.json").then(function (r) { return r.json(); });
