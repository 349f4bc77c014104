nav-down - Свойство CSS
=======================

Описание на русском языке не подготовлено. По-английски: Provides an way to control directional
focus navigation.

Синтаксис:
  nav-down: value;

Значения:
  auto
  current
  root

Пример:
p { nav-down: auto; }
<p style="nav-down: auto">Text</p>
