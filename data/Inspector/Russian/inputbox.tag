InputBox - VBScript
===================

Запрашивает у пользователя текст.

Синтаксис:
  InputBox(prompt[, title][, default])

Пример:
name = InputBox("Your name:")
