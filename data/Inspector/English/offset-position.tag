offset-position - CSS property
==============================

Specifies the initial position of the offset path. If position is specified with static,
offset-position would be ignored.

Syntax:
  offset-position: normal | auto | <position>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { offset-position: inherit; }
<p style="offset-position: inherit">Text</p>
