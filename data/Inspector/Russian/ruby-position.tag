ruby-position - Свойство CSS
============================

Описание на русском языке не подготовлено. По-английски: Used by the parent of elements with
display: ruby-text to control the position of the ruby text with respect to its base.

Синтаксис:
  ruby-position: [ alternate || [ over | under ] ] | inter-character;

Значения:
  after
  before
  inline
  right

Пример:
p { ruby-position: after; }
<p style="ruby-position: after">Text</p>
