text-decoration-skip - CSS property
===================================

The text-decoration-skip CSS property specifies what parts of the element’s content any text
decoration affecting the element must skip over. It controls all text decoration lines drawn by
the element and also any text decoration lines drawn by its ancestors.

Syntax:
  text-decoration-skip: none | [ objects || [ spaces | [ leading-spaces || trailing-spaces ] ] || edges || box-decoration ];

Values:
  Takes values of the kinds given in the syntax.

Example:
p { text-decoration-skip: inherit; }
<p style="text-decoration-skip: inherit">Text</p>
