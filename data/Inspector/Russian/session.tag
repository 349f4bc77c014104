Session - ASP
=============

Значения, сохраняемые для одного посетителя между страницами.

Синтаксис:
  Session("name") = value

Члены:
  Abandon, Contents, SessionID, Timeout

Пример:
<% Session("user") = "ann" %>
