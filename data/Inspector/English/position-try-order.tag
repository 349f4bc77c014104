position-try-order - CSS property
=================================

This property specifies the order in which the position options list will be tried.

Syntax:
  position-try-order: normal | <try-size>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { position-try-order: inherit; }
<p style="position-try-order: inherit">Text</p>
