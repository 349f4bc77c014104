direction - CSS property
========================

Specifies the inline base direction or directionality of any bidi paragraph, embedding, isolate,
or override established by the box. Note: for HTML content use the 'dir' attribute and 'bdo'
element rather than this property.

Syntax:
  direction: ltr | rtl;

Values:
  ltr - Left-to-right direction.
  rtl - Right-to-left direction.

Example:
p { direction: ltr; }
<p style="direction: ltr">Text</p>
