behavior - CSS property
=======================

IE only. Used to extend behaviors of the browser.

Syntax:
  behavior: value;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { behavior: inherit; }
<p style="behavior: inherit">Text</p>
