font-variant-ligatures - Свойство CSS
=====================================

Описание на русском языке не подготовлено. По-английски: Specifies control over which ligatures
are enabled or disabled. A value of 'normal' implies that the defaults set by the font are used.

Синтаксис:
  font-variant-ligatures: normal | none | [ <common-lig-values> || <discretionary-lig-values> || <historical-lig-values> || <contextual-alt-values> ];

Значения:
  additional-ligatures
  common-ligatures
  contextual
  discretionary-ligatures
  historical-ligatures
  no-additional-ligatures
  no-common-ligatures
  no-contextual
  no-discretionary-ligatures
  no-historical-ligatures
  none
  normal

Пример:
p { font-variant-ligatures: additional-ligatures; }
<p style="font-variant-ligatures: additional-ligatures">Text</p>
