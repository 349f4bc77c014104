text-decoration-skip - Свойство CSS
===================================

Описание на русском языке не подготовлено. По-английски: The text-decoration-skip CSS property
specifies what parts of the element’s content any text decoration affecting the element must
skip over. It controls all text decoration lines drawn by the element and also any text
decoration lines drawn by its ancestors.

Синтаксис:
  text-decoration-skip: none | [ objects || [ spaces | [ leading-spaces || trailing-spaces ] ] || edges || box-decoration ];

Значения:
  Принимает значения видов, указанных в синтаксисе.

Пример:
p { text-decoration-skip: inherit; }
<p style="text-decoration-skip: inherit">Text</p>
