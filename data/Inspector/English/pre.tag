<pre> - HTML element
====================

The pre element represents a block of preformatted text, in which structure is represented by
typographic conventions rather than by elements.

Syntax:
  <pre>...</pre>

Attributes:
  cols - Contains the _preferred_ count of characters that a line should have. It was a
  non-standard synonym of `width`. To achieve such an effect, use CSS `width` instead.
  width - Contains the _preferred_ count of characters that a line should have. Though
  technically still implemented, this attribute has no visual effect; to achieve such an effect,
  use CSS `width` instead.
  wrap - Is a _hint_ indicating how the overflow must happen. In modern browser this hint is
  ignored and no visual effect results in its present; to achieve such an effect, use CSS
  `white-space` instead.

Besides these, the element takes the global attributes (id, class, style, title, lang, on...
events).

Example:
<pre>Text</pre>
