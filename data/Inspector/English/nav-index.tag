nav-index - CSS property
========================

Provides an input-method-neutral way of specifying the sequential navigation order (also known
as 'tabbing order').

Syntax:
  nav-index: value;

Values:
  auto - The element's sequential navigation order is assigned automatically by the user agent.

Example:
p { nav-index: auto; }
<p style="nav-index: auto">Text</p>
