Server - ASP
============

Службы веб-сервера.

Синтаксис:
  Server.method(arguments)

Члены:
  CreateObject, MapPath, HTMLEncode, URLEncode, Execute, Transfer, ScriptTimeout

Пример:
<% path = Server.MapPath("data.mdb") %>
