<embed> - HTML element
======================

The embed element provides an integration point for an external (typically non-HTML) application
or interactive content.

Syntax:
  <embed>

Attributes:
  height - The displayed height of the resource, in CSS pixels. This must be an absolute value;
  percentages are _not_ allowed.
  src - The URL of the resource being embedded.
  type - The MIME type to use to select the plug-in to instantiate.
  width - The displayed width of the resource, in CSS pixels. This must be an absolute value;
  percentages are _not_ allowed.

Besides these, the element takes the global attributes (id, class, style, title, lang, on...
events).

Example:
<embed>
