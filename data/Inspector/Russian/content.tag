content - Свойство CSS
======================

Содержимое псевдоэлементов ::before и ::after.

Синтаксис:
  content: normal | none | [ <content-replacement> | <content-list> ] [ / [ <string> | <counter> | <attr()> ]+ ]?;

Значения:
  attr()
  counter(name)
  icon
  none
  normal
  url()

Пример:
p { content: "*"; }
<p style="content: "*"">Text</p>
