<caption> - HTML element
========================

The caption element represents the title of the table that is its parent, if it has a parent and
that is a table element.

Syntax:
  <caption>...</caption>

Attributes:
  align - This enumerated attribute indicates how the caption must be aligned with respect to
  the table. It may have one of the following values: `left` The caption is displayed to the
  left of the table. `top` The caption is displayed above the table. `right` The caption is
  displayed to the right of the table. `bottom` The caption is displayed below the table.
  **Usage note:** Do not use this attribute, as it has been deprecated. The `<caption>`
  specifies the caption (or title) of a table, and if used is always the first child of a
  <table>.") element should be styled using the CSS properties `caption-side` and `text-align`.

Besides these, the element takes the global attributes (id, class, style, title, lang, on...
events).

Example:
<caption>Text</caption>
