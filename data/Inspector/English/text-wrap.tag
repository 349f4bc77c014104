text-wrap - CSS property
========================

The text-wrap CSS property controls how text inside an element is wrapped.

Syntax:
  text-wrap: <'text-wrap-mode'> || <'text-wrap-style'>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { text-wrap: inherit; }
<p style="text-wrap: inherit">Text</p>
