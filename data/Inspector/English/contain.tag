contain - CSS property
======================

Indicates that an element and its contents are, as much as possible, independent of the rest of
the document tree.

Syntax:
  contain: none | strict | content | [ [ size || inline-size ] || layout || style || paint ];

Values:
  none - Indicates that the property has no effect.
  strict - Turns on all forms of containment for the element.
  content - All containment rules except size are applied to the element.
  size - For properties that can have effects on more than just an element and its descendants,
  those effects don't escape the containing element.
  layout - Turns on layout containment for the element.
  style - Turns on style containment for the element.
  paint - Turns on paint containment for the element.

Example:
p { contain: none; }
<p style="contain: none">Text</p>
