font-variant-ligatures - CSS property
=====================================

Specifies control over which ligatures are enabled or disabled. A value of 'normal' implies that
the defaults set by the font are used.

Syntax:
  font-variant-ligatures: normal | none | [ <common-lig-values> || <discretionary-lig-values> || <historical-lig-values> || <contextual-alt-values> ];

Values:
  additional-ligatures - Enables display of additional ligatures.
  common-ligatures - Enables display of common ligatures.
  contextual - Enables display of contextual alternates.
  discretionary-ligatures - Enables display of discretionary ligatures.
  historical-ligatures - Enables display of historical ligatures.
  no-additional-ligatures - Disables display of additional ligatures.
  no-common-ligatures - Disables display of common ligatures.
  no-contextual - Disables display of contextual alternates.
  no-discretionary-ligatures - Disables display of discretionary ligatures.
  no-historical-ligatures - Disables display of historical ligatures.
  none - Disables all ligatures.
  normal - Implies that the defaults set by the font are used.

Example:
p { font-variant-ligatures: additional-ligatures; }
<p style="font-variant-ligatures: additional-ligatures">Text</p>
