overflow-clip-margin - CSS property
===================================

The overflow-clip-margin CSS property determines how far outside its bounds an element with
overflow: clip may be painted before being clipped.

Syntax:
  overflow-clip-margin: <visual-box> || <length [0,infinity]>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { overflow-clip-margin: 10px; }
<p style="overflow-clip-margin: 10px">Text</p>
