box-pack - CSS property
=======================

The -moz-box-pack and -webkit-box-pack CSS properties specify how a -moz-box or -webkit-box
packs its contents in the direction of its layout. The effect of this is only visible if there
is extra space in the box.

Syntax:
  box-pack: start | center | end | justify;

Values:
  start
  center
  end
  justify

Example:
p { box-pack: start; }
<p style="box-pack: start">Text</p>
