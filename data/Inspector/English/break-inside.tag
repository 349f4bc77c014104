break-inside - CSS property
===========================

Describes the page/column/region break behavior inside the principal box.

Syntax:
  break-inside: auto | avoid | avoid-page | avoid-column | avoid-region;

Values:
  auto - Impose no additional breaking constraints within the box.
  avoid - Avoid breaks within the box.
  avoid-column - Avoid a column break within the box.
  avoid-page - Avoid a page break within the box.

Example:
p { break-inside: auto; }
<p style="break-inside: auto">Text</p>
