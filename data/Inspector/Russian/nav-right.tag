nav-right - Свойство CSS
========================

Описание на русском языке не подготовлено. По-английски: Provides an way to control directional
focus navigation.

Синтаксис:
  nav-right: value;

Значения:
  auto
  current
  root

Пример:
p { nav-right: auto; }
<p style="nav-right: auto">Text</p>
