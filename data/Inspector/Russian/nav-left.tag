nav-left - Свойство CSS
=======================

Описание на русском языке не подготовлено. По-английски: Provides an way to control directional
focus navigation.

Синтаксис:
  nav-left: value;

Значения:
  auto
  current
  root

Пример:
p { nav-left: auto; }
<p style="nav-left: auto">Text</p>
