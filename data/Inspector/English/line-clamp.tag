line-clamp - CSS property
=========================

The line-clamp property allows limiting the contents of a block container to the specified
number of lines; remaining content is fragmented away and neither rendered nor measured.
Optionally, it also allows inserting content into the last line box to indicate the continuity
of truncated/interrupted content.

Syntax:
  line-clamp: none | <integer>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { line-clamp: 2; }
<p style="line-clamp: 2">Text</p>
