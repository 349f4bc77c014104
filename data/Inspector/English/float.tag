float - CSS property
====================

Specifies how a box should be floated. It may be set for any element, but only applies to
elements that generate boxes that are not absolutely positioned.

Syntax:
  float: left | right | none | inline-start | inline-end;

Values:
  inline-end - A keyword indicating that the element must float on the end side of its
  containing block. That is the right side with ltr scripts, and the left side with rtl scripts.
  inline-start - A keyword indicating that the element must float on the start side of its
  containing block. That is the left side with ltr scripts, and the right side with rtl scripts.
  left - The element generates a block box that is floated to the left. Content flows on the
  right side of the box, starting at the top (subject to the 'clear' property).
  none - The box is not floated.
  right - Similar to 'left', except the box is floated to the right, and content flows on the
  left side of the box, starting at the top.

Example:
p { float: inline-end; }
<p style="float: inline-end">Text</p>
