outline-style - CSS property
============================

Style of the outline.

Syntax:
  outline-style: auto | <outline-line-style>;

Values:
  auto - Permits the user agent to render a custom outline style, typically the default platform
  style.

Example:
p { outline-style: auto; }
<p style="outline-style: auto">Text</p>
