text-box-trim - CSS property
============================

The text-box-trim CSS property specifies which of the over and under edges of text content to
trim from a text element's block container.

Syntax:
  text-box-trim: none | trim-start | trim-end | trim-both;

Values:
  none
  trim-start
  trim-end
  trim-both

Example:
p { text-box-trim: none; }
<p style="text-box-trim: none">Text</p>
