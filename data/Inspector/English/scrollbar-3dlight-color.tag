scrollbar-3dlight-color - CSS property
======================================

Determines the color of the top and left edges of the scroll box and scroll arrows of a scroll
bar.

Syntax:
  scrollbar-3dlight-color: value;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { scrollbar-3dlight-color: inherit; }
<p style="scrollbar-3dlight-color: inherit">Text</p>
