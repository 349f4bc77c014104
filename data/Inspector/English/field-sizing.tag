field-sizing - CSS property
===========================

The field-sizing CSS property enables you to control the sizing behavior of elements that are
given a default preferred size, such as form control elements. This property enables you to
override the default sizing behavior, allowing form controls to adjust in size to fit their
contents.

Syntax:
  field-sizing: content | fixed;

Values:
  content
  fixed

Example:
p { field-sizing: content; }
<p style="field-sizing: content">Text</p>
