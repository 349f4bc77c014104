For Each - VBScript
===================

Цикл по элементам коллекции или массива.

Синтаксис:
  For Each item In group
    statements
  Next

Члены:
  In, Next

Пример:
For Each f In folder.Files
  document.write f.Name
Next
