column-gap - CSS property
=========================

Sets the gap between columns. If there is a column rule between columns, it will appear in the
middle of the gap.

Syntax:
  column-gap: normal | <length-percentage>;

Values:
  normal - User agent specific and typically equivalent to 1em.

Example:
p { column-gap: normal; }
<p style="column-gap: normal">Text</p>
