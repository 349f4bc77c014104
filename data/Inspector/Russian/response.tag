Response - ASP
==============

Отправляет ответ браузеру.

Синтаксис:
  Response.method [arguments]

Члены:
  Write, Redirect, End, Cookies, ContentType, Charset, Buffer, Flush, Expires

Пример:
<% Response.Write "Hello" %>
