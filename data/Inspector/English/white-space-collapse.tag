white-space-collapse - CSS property
===================================

The white-space-collapse CSS property controls how white space inside an element is collapsed.

Syntax:
  white-space-collapse: collapse | preserve | preserve-breaks | preserve-spaces | break-spaces;

Values:
  collapse
  preserve
  preserve-breaks
  preserve-spaces
  break-spaces

Example:
p { white-space-collapse: collapse; }
<p style="white-space-collapse: collapse">Text</p>
