quotes - CSS property
=====================

Specifies quotation marks for any number of embedded quotations.

Syntax:
  quotes: none | auto | [ <string> <string> ]+;

Values:
  none - The 'open-quote' and 'close-quote' values of the 'content' property produce no
  quotations marks, as if they were 'no-open-quote' and 'no-close-quote' respectively.

Example:
p { quotes: none; }
<p style="quotes: none">Text</p>
