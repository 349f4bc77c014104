border-inline-width - CSS property
==================================

The border-inline-width CSS property defines the width of the logical inline borders of an
element, which maps to a physical border width depending on the element's writing mode,
directionality, and text orientation. It corresponds to the border-top-width and
border-bottom-width, or border-left-width, and border-right-width property depending on the
values defined for writing-mode, direction, and text-orientation.

Syntax:
  border-inline-width: <'border-top-width'>{1,2};

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border-inline-width: inherit; }
<p style="border-inline-width: inherit">Text</p>
