hanging-punctuation - CSS property
==================================

The hanging-punctuation CSS property specifies whether a punctuation mark should hang at the
start or end of a line of text. Hanging punctuation may be placed outside the line box.

Syntax:
  hanging-punctuation: none | [ first || [ force-end | allow-end ] || last ];

Values:
  Takes values of the kinds given in the syntax.

Example:
p { hanging-punctuation: inherit; }
<p style="hanging-punctuation: inherit">Text</p>
