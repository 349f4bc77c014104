Request - ASP
=============

То, что прислал браузер: поля формы, параметры адреса, cookie.

Синтаксис:
  Request.collection("name")

Члены:
  Form, QueryString, Cookies, ServerVariables

Пример:
<% name = Request.Form("name") %>
