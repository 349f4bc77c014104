border-style - Свойство CSS
===========================

Стиль линии рамки: сплошная, пунктирная, двойная и т. д.

Синтаксис:
  border-style: <line-style>{1,4};

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { border-style: inherit; }
<p style="border-style: inherit">Text</p>
