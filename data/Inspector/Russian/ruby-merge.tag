ruby-merge - Свойство CSS
=========================

Описание на русском языке не подготовлено. По-английски: This property controls how ruby
annotation boxes should be rendered when there are more than one in a ruby container box:
whether each pair should be kept separate, the annotations should be collapsed and rendered as a
group, or the separation should be determined based on the space available.

Синтаксис:
  ruby-merge: separate | collapse | auto;

Значения:
  separate
  collapse
  auto

Пример:
p { ruby-merge: separate; }
<p style="ruby-merge: separate">Text</p>
