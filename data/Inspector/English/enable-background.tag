enable-background - CSS property
================================

Deprecated. Use 'isolation' property instead when support allows. Specifies how the accumulation
of the background image is managed.

Syntax:
  enable-background: value;

Values:
  accumulate - If the ancestor container element has a property of new, then all graphics
  elements within the current container are rendered both on the parent's background image and
  onto the target.
  new - Create a new background image canvas. All children of the current container element can
  access the background, and they will be rendered onto both the parent's background image
  canvas in addition to the target device.

Example:
p { enable-background: accumulate; }
<p style="enable-background: accumulate">Text</p>
