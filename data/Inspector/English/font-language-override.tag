font-language-override - CSS property
=====================================

The value of 'normal' implies that when rendering with OpenType fonts the language of the
document is used to infer the OpenType language system, used to select language specific
features when rendering.

Syntax:
  font-language-override: normal | <string>;

Values:
  normal - Implies that when rendering with OpenType fonts the language of the document is used
  to infer the OpenType language system, used to select language specific features when
  rendering.

Example:
p { font-language-override: normal; }
<p style="font-language-override: normal">Text</p>
