ObjectContext - ASP
===================

Подтверждает или отменяет транзакцию страницы.

Синтаксис:
  ObjectContext.method

Члены:
  SetComplete, SetAbort

Пример:
<% ObjectContext.SetComplete %>
