text-shadow - CSS property
==========================

Enables shadow effects to be applied to the text of the element.

Syntax:
  text-shadow: none | <shadow-t>#;

Values:
  none - No shadow.

Example:
p { text-shadow: 1px 1px 2px gray; }
<p style="text-shadow: 1px 1px 2px gray">Text</p>
