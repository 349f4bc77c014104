zoom - CSS property
===================

Non-standard. Specifies the magnification scale of the object. See 'transform: scale()' for a
standards-based alternative.

Syntax:
  zoom: normal | reset | <number [0,infinity]> || <percentage [0,infinity]>;

Values:
  normal

Example:
p { zoom: normal; }
<p style="zoom: normal">Text</p>
