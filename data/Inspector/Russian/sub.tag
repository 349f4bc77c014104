<sub> - Элемент HTML
====================

Нижний индекс.

Синтаксис:
  <sub>...</sub>

Атрибуты:
Только общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<sub>Text</sub>


Sub - VBScript
==============

Объявляет процедуру.

Синтаксис:
  Sub name(arguments)
    statements
  End Sub

Члены:
  End Sub, Exit Sub, Call

Пример:
Sub Greet(name)
  MsgBox "Hello, " & name
End Sub
