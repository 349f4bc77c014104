font-synthesis - CSS property
=============================

Controls whether user agents are allowed to synthesize bold or oblique font faces when a font
family lacks bold or italic faces.

Syntax:
  font-synthesis: none | [ weight || style || small-caps || position];

Values:
  none - Disallow all synthetic faces.
  style - Allow synthetic italic faces.
  weight - Allow synthetic bold faces.

Example:
p { font-synthesis: none; }
<p style="font-synthesis: none">Text</p>
