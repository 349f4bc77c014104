text-decoration-line - CSS property
===================================

Specifies what line decorations, if any, are added to the element.

Syntax:
  text-decoration-line: none | [ underline || overline || line-through || blink ] | spelling-error | grammar-error;

Values:
  line-through - Each line of text has a line through the middle.
  none - Neither produces nor inhibits text decoration.
  overline - Each line of text has a line above it.
  underline - Each line of text is underlined.

Example:
p { text-decoration-line: line-through; }
<p style="text-decoration-line: line-through">Text</p>
