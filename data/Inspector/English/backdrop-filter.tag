backdrop-filter - CSS property
==============================

The backdrop-filter CSS property lets you apply graphical effects such as blurring or color
shifting to the area behind an element. Because it applies to everything behind the element, to
see the effect you must make the element or its background at least partially transparent.

Syntax:
  backdrop-filter: none | <filter-value-list>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { backdrop-filter: inherit; }
<p style="backdrop-filter: inherit">Text</p>
