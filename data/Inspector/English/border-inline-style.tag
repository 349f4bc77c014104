border-inline-style - CSS property
==================================

The border-inline-style CSS property defines the style of the logical inline borders of an
element, which maps to a physical border style depending on the element's writing mode,
directionality, and text orientation. It corresponds to the border-top-style and
border-bottom-style, or border-left-style and border-right-style properties depending on the
values defined for writing-mode, direction, and text-orientation.

Syntax:
  border-inline-style: <'border-top-style'>{1,2};

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border-inline-style: inherit; }
<p style="border-inline-style: inherit">Text</p>
