margin-trim - CSS property
==========================

The margin-trim property allows the container to trim the margins of its children where they
adjoin the container’s edges.

Syntax:
  margin-trim: none | in-flow | all;

Values:
  none
  in-flow
  all

Example:
p { margin-trim: none; }
<p style="margin-trim: none">Text</p>
