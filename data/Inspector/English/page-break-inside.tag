page-break-inside - CSS property
================================

Defines rules for page breaks inside an element.

Syntax:
  page-break-inside: auto | avoid;

Values:
  auto - Neither force nor forbid a page break inside the generated box.
  avoid - Avoid a page break inside the generated box.

Example:
p { page-break-inside: auto; }
<p style="page-break-inside: auto">Text</p>
