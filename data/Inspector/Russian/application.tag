Application - ASP
=================

Значения, общие для всех посетителей приложения.

Синтаксис:
  Application("name") = value

Члены:
  Lock, Unlock, Contents

Пример:
<% Application.Lock
Application("hits") = Application("hits") + 1
Application.Unlock %>
