break-after - CSS property
==========================

Describes the page/column/region break behavior after the generated box.

Syntax:
  break-after: auto | avoid | always | all | avoid-page | page | left | right | recto | verso | avoid-column | column | avoid-region | region;

Values:
  always - Always force a page break before/after the generated box.
  auto - Neither force nor forbid a page/column break before/after the principal box.
  avoid - Avoid a break before/after the principal box.
  avoid-column - Avoid a column break before/after the principal box.
  avoid-page - Avoid a page break before/after the principal box.
  column - Always force a column break before/after the principal box.
  left - Force one or two page breaks before/after the generated box so that the next page is
  formatted as a left page.
  page - Always force a page break before/after the principal box.
  right - Force one or two page breaks before/after the generated box so that the next page is
  formatted as a right page.

Example:
p { break-after: always; }
<p style="break-after: always">Text</p>
