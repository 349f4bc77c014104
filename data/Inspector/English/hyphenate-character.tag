hyphenate-character - CSS property
==================================

A hyphenate character used at the end of a line.

Syntax:
  hyphenate-character: auto | <string>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { hyphenate-character: "text"; }
<p style="hyphenate-character: "text"">Text</p>
