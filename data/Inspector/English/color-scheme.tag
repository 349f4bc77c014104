color-scheme - CSS property
===========================

The color-scheme CSS property allows an element to indicate which color schemes it can
comfortably be rendered in.

Syntax:
  color-scheme: normal | [ light | dark | <custom-ident> ]+ && only?;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { color-scheme: inherit; }
<p style="color-scheme: inherit">Text</p>
