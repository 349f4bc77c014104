text-emphasis-color - CSS property
==================================

The text-emphasis-color CSS property defines the color used to draw emphasis marks on text being
rendered in the HTML document. This value can also be set and reset using the text-emphasis
shorthand.

Syntax:
  text-emphasis-color: <color>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { text-emphasis-color: navy; }
<p style="text-emphasis-color: navy">Text</p>
