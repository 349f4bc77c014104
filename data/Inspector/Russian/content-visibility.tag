content-visibility - Свойство CSS
=================================

Описание на русском языке не подготовлено. По-английски: Controls whether or not an element
renders its contents at all, along with forcing a strong set of containments, allowing user
agents to potentially omit large swathes of layout and rendering work until it becomes needed.

Синтаксис:
  content-visibility: visible | auto | hidden;

Значения:
  visible
  auto
  hidden

Пример:
p { content-visibility: visible; }
<p style="content-visibility: visible">Text</p>
