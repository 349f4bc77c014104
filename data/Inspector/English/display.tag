display - CSS property
======================

In combination with 'float' and 'position', determines the type of box or boxes that are
generated for an element.

Syntax:
  display: [ <display-outside> || <display-inside> ] | <display-listitem> | <display-internal> | <display-box> | <display-legacy>;

Values:
  block - The element generates a block-level box
  contents - The element itself does not generate any boxes, but its children and
  pseudo-elements still generate boxes as normal.
  flex - The element generates a principal flex container box and establishes a flex formatting
  context.
  flexbox - The element lays out its contents using flow layout (block-and-inline layout).
  Standardized as 'flex'.
  flow-root - The element generates a block container box, and lays out its contents using flow
  layout.
  grid - The element generates a principal grid container box, and establishes a grid formatting
  context.
  inline - The element generates an inline-level box.
  inline-block - A block box, which itself is flowed as a single inline box, similar to a
  replaced element. The inside of an inline-block is formatted as a block box, and the box
  itself is formatted as an inline box.
  inline-flex - Inline-level flex container.
  inline-flexbox - Inline-level flex container. Standardized as 'inline-flex'
  inline-table - Inline-level table wrapper box containing table box.
  list-item - One or more block boxes and one marker box.
  none - The element and its descendants generates no boxes.
  ruby - The element generates a principal ruby container box, and establishes a ruby formatting
  context.
  ruby-base
  ruby-base-container
  ruby-text
  ruby-text-container
  run-in - The element generates a run-in box. Run-in elements act like inlines or blocks,
  depending on the surrounding elements.
  table - The element generates a principal table wrapper box containing an
  additionally-generated table box, and establishes a table formatting context.
  table-caption
  table-cell
  table-column
  table-column-group
  table-footer-group
  table-header-group
  table-row
  table-row-group

Example:
p { display: block; }
<p style="display: block">Text</p>
