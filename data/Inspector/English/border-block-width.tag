border-block-width - CSS property
=================================

The border-block-width CSS property defines the width of the logical block borders of an
element, which maps to a physical border width depending on the element's writing mode,
directionality, and text orientation. It corresponds to the border-top-width and
border-bottom-width, or border-left-width, and border-right-width property depending on the
values defined for writing-mode, direction, and text-orientation.

Syntax:
  border-block-width: <'border-top-width'>{1,2};

Values:
  Takes values of the kinds given in the syntax.

Example:
p { border-block-width: inherit; }
<p style="border-block-width: inherit">Text</p>
