text-justify - CSS property
===========================

Selects the justification algorithm used when 'text-align' is set to 'justify'. The property
applies to block containers, but the UA may (but is not required to) also support it on inline
elements.

Syntax:
  text-justify: auto | inter-character | inter-word | none;

Values:
  auto - The UA determines the justification algorithm to follow, based on a balance between
  performance and adequate presentation quality.
  distribute - Justification primarily changes spacing both at word separators and at grapheme
  cluster boundaries in all scripts except those in the connected and cursive groups. This value
  is sometimes used in e.g. Japanese, often with the 'text-align-last' property.
  distribute-all-lines
  inter-cluster - Justification primarily changes spacing at word separators and at grapheme
  cluster boundaries in clustered scripts. This value is typically used for Southeast Asian
  scripts such as Thai.
  inter-ideograph - Justification primarily changes spacing at word separators and at
  inter-graphemic boundaries in scripts that use no word spaces. This value is typically used
  for CJK languages.
  inter-word - Justification primarily changes spacing at word separators. This value is
  typically used for languages that separate words using spaces, like English or (sometimes)
  Korean.
  kashida - Justification primarily stretches Arabic and related scripts through the use of
  kashida or other calligraphic elongation.
  newspaper

Example:
p { text-justify: auto; }
<p style="text-justify: auto">Text</p>
