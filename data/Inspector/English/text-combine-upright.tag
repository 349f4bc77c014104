text-combine-upright - CSS property
===================================

The text-combine-upright CSS property specifies the combination of multiple characters into the
space of a single character. If the combined text is wider than 1em, the user agent must fit the
contents within 1em. The resulting composition is treated as a single upright glyph for layout
and decoration. This property only has an effect in vertical writing modes. This is used to
produce an effect that is known as tate-chu-yoko (???) in Japanese, or as ???? in Chinese.

Syntax:
  text-combine-upright: none | all | [ digits <integer>? ];

Values:
  Takes values of the kinds given in the syntax.

Example:
p { text-combine-upright: 2; }
<p style="text-combine-upright: 2">Text</p>
