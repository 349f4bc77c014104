text-indent - CSS property
==========================

Specifies the indentation applied to lines of inline content in a block. The indentation only
affects the first line of inline content in the block unless the 'hanging' keyword is specified,
in which case it affects all lines except the first.

Syntax:
  text-indent: <length-percentage> && hanging? && each-line?;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { text-indent: 10px; }
<p style="text-indent: 10px">Text</p>
