list-style-image - CSS property
===============================

Sets the image that will be used as the list item marker. When the image is available, it will
replace the marker set with the 'list-style-type' marker.

Syntax:
  list-style-image: <image> | none;

Values:
  none - The default contents of the of the list item's marker are given by 'list-style-type'
  instead.

Example:
p { list-style-image: none; }
<p style="list-style-image: none">Text</p>
