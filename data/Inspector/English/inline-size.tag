inline-size - CSS property
==========================

Size of an element in the direction specified by 'writing-mode'.

Syntax:
  inline-size: <'width'>;

Values:
  auto - Depends on the values of other properties.

Example:
p { inline-size: auto; }
<p style="inline-size: auto">Text</p>
