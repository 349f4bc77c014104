text-size-adjust - CSS property
===============================

The text-size-adjust CSS property controls the text inflation algorithm used on some smartphones
and tablets. Other browsers will ignore this property.

Syntax:
  text-size-adjust: none | auto | <percentage>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { text-size-adjust: 50%; }
<p style="text-size-adjust: 50%">Text</p>
