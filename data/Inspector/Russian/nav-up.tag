nav-up - Свойство CSS
=====================

Описание на русском языке не подготовлено. По-английски: Provides an way to control directional
focus navigation.

Синтаксис:
  nav-up: value;

Значения:
  auto
  current
  root

Пример:
p { nav-up: auto; }
<p style="nav-up: auto">Text</p>
