list-style-position - CSS property
==================================

Specifies the position of the '::marker' pseudo-element's box in the list item.

Syntax:
  list-style-position: inside | outside;

Values:
  inside - The marker box is outside the principal block box, as described in the section on the
  ::marker pseudo-element below.
  outside - The ::marker pseudo-element is an inline element placed immediately before all
  ::before pseudo-elements in the principal block box, after which the element's content flows.

Example:
p { list-style-position: inside; }
<p style="list-style-position: inside">Text</p>
