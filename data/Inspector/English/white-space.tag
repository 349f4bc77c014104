white-space - CSS property
==========================

Specifies how whitespace is handled in an element.

Syntax:
  white-space: normal | pre | pre-wrap | pre-line | <'white-space-collapse'> || <'text-wrap-mode'>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { white-space: inherit; }
<p style="white-space: inherit">Text</p>
