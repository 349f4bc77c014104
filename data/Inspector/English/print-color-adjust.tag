print-color-adjust - CSS property
=================================

Defines what optimization the user agent is allowed to do when adjusting the appearance for an
output device.

Syntax:
  print-color-adjust: economy | exact;

Values:
  economy
  exact

Example:
p { print-color-adjust: economy; }
<p style="print-color-adjust: economy">Text</p>
