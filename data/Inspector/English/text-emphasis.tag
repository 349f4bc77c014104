text-emphasis - CSS property
============================

The text-emphasis CSS property is a shorthand property for setting text-emphasis-style and
text-emphasis-color in one declaration. This property will apply the specified emphasis mark to
each character of the element's text, except separator characters, like spaces, and control
characters.

Syntax:
  text-emphasis: <'text-emphasis-style'> || <'text-emphasis-color'>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { text-emphasis: inherit; }
<p style="text-emphasis: inherit">Text</p>
