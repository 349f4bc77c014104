animation-name - Свойство CSS
=============================

Описание на русском языке не подготовлено. По-английски: Defines a list of animations that
apply. Each name is used to select the keyframe at-rule that provides the property values for
the animation.

Синтаксис:
  animation-name: [ none | <keyframes-name> ]#;

Значения:
  none

Пример:
p { animation-name: none; }
<p style="animation-name: none">Text</p>
