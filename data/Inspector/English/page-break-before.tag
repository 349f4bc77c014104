page-break-before - CSS property
================================

Defines rules for page breaks before an element.

Syntax:
  page-break-before: auto | always | avoid | left | right | recto | verso;

Values:
  always - Always force a page break before the generated box.
  auto - Neither force nor forbid a page break before the generated box.
  avoid - Avoid a page break before the generated box.
  left - Force one or two page breaks before the generated box so that the next page is
  formatted as a left page.
  right - Force one or two page breaks before the generated box so that the next page is
  formatted as a right page.

Example:
p { page-break-before: always; }
<p style="page-break-before: always">Text</p>
