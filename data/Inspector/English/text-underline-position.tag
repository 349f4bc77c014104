text-underline-position - CSS property
======================================

Sets the position of an underline specified on the same element: it does not affect underlines
specified by ancestor elements. This property is typically used in vertical writing contexts
such as in Japanese documents where it often desired to have the underline appear 'over' (to the
right of) the affected run of text

Syntax:
  text-underline-position: auto | from-font | [ under || [ left | right ] ];

Values:
  above
  auto - The user agent may use any algorithm to determine the underline's position. In
  horizontal line layout, the underline should be aligned as for alphabetic. In vertical line
  layout, if the language is set to Japanese or Korean, the underline should be aligned as for
  over.
  below - The underline is aligned with the under edge of the element's content box.

Example:
p { text-underline-position: above; }
<p style="text-underline-position: above">Text</p>
