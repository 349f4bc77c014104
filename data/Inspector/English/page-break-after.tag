page-break-after - CSS property
===============================

Defines rules for page breaks after an element.

Syntax:
  page-break-after: auto | always | avoid | left | right | recto | verso;

Values:
  always - Always force a page break after the generated box.
  auto - Neither force nor forbid a page break after generated box.
  avoid - Avoid a page break after the generated box.
  left - Force one or two page breaks after the generated box so that the next page is formatted
  as a left page.
  right - Force one or two page breaks after the generated box so that the next page is
  formatted as a right page.

Example:
p { page-break-after: always; }
<p style="page-break-after: always">Text</p>
