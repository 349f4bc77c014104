CreateObject - VBScript
=======================

Создаёт объект зарегистрированного класса.

Синтаксис:
  Set variable = CreateObject("class")

Члены:
  Set, Nothing

Пример:
Set fso = CreateObject("Scripting.FileSystemObject")
