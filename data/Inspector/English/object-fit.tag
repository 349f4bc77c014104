object-fit - CSS property
=========================

Specifies how the contents of a replaced element should be scaled relative to the box
established by its used height and width.

Syntax:
  object-fit: fill | contain | cover | none | scale-down;

Values:
  contain - The replaced content is sized to maintain its aspect ratio while fitting within the
  element's content box: its concrete object size is resolved as a contain constraint against
  the element's used width and height.
  cover - The replaced content is sized to maintain its aspect ratio while filling the element's
  entire content box: its concrete object size is resolved as a cover constraint against the
  element's used width and height.
  fill - The replaced content is sized to fill the element's content box: the object's concrete
  object size is the element's used width and height.
  none - The replaced content is not resized to fit inside the element's content box
  scale-down - Size the content as if 'none' or 'contain' were specified, whichever would result
  in a smaller concrete object size.

Example:
p { object-fit: contain; }
<p style="object-fit: contain">Text</p>
