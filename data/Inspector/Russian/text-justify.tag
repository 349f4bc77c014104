text-justify - Свойство CSS
===========================

Описание на русском языке не подготовлено. По-английски: Selects the justification algorithm
used when 'text-align' is set to 'justify'. The property applies to block containers, but the UA
may (but is not required to) also support it on inline elements.

Синтаксис:
  text-justify: auto | inter-character | inter-word | none;

Значения:
  auto
  distribute
  distribute-all-lines
  inter-cluster
  inter-ideograph
  inter-word
  kashida
  newspaper

Пример:
p { text-justify: auto; }
<p style="text-justify: auto">Text</p>
