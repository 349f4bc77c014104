nav-index - Свойство CSS
========================

Описание на русском языке не подготовлено. По-английски: Provides an input-method-neutral way of
specifying the sequential navigation order (also known as 'tabbing order').

Синтаксис:
  nav-index: value;

Значения:
  auto

Пример:
p { nav-index: auto; }
<p style="nav-index: auto">Text</p>
