box-flex - CSS property
=======================

The -moz-box-flex and -webkit-box-flex CSS properties specify how a -moz-box or -webkit-box
grows to fill the box that contains it, in the direction of the containing box's layout.

Syntax:
  box-flex: <number>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { box-flex: 1; }
<p style="box-flex: 1">Text</p>
