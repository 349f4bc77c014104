alt - CSS property
==================

Provides alternative text for assistive technology to replace the generated content of a
::before or ::after element.

Syntax:
  alt: value;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { alt: inherit; }
<p style="alt: inherit">Text</p>
