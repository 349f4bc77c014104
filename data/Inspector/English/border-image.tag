border-image - CSS property
===========================

Shorthand property for setting 'border-image-source', 'border-image-slice',
'border-image-width', 'border-image-outset' and 'border-image-repeat'. Omitted values are set to
their initial values.

Syntax:
  border-image: <'border-image-source'> || <'border-image-slice'> [ / <'border-image-width'> | / <'border-image-width'>? / <'border-image-outset'> ]? || <'border-image-repeat'>;

Values:
  auto - If 'auto' is specified then the border image width is the intrinsic width or height
  (whichever is applicable) of the corresponding image slice. If the image does not have the
  required intrinsic dimension then the corresponding border-width is used instead.
  fill - Causes the middle part of the border-image to be preserved.
  none - Use the border styles.
  repeat - The image is tiled (repeated) to fill the area.
  round - The image is tiled (repeated) to fill the area. If it does not fill the area with a
  whole number of tiles, the image is rescaled so that it does.
  space - The image is tiled (repeated) to fill the area. If it does not fill the area with a
  whole number of tiles, the extra space is distributed around the tiles.
  stretch - The image is stretched to fill the area.
  url()

Example:
p { border-image: auto; }
<p style="border-image: auto">Text</p>
