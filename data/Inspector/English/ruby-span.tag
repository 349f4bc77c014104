ruby-span - CSS property
========================

Determines whether, and on which side, ruby text is allowed to partially overhang any adjacent
text in addition to its own base, when the ruby text is wider than the ruby base.

Syntax:
  ruby-span: value;

Values:
  attr(x) - The value of attribute 'x' is a string value. The string value is evaluated as a
  <number> to determine the number of ruby base elements to be spanned by the annotation
  element.
  none - No spanning. The computed value is '1'.

Example:
p { ruby-span: none; }
<p style="ruby-span: none">Text</p>
