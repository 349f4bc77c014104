font-variant-emoji - CSS property
=================================

The font-variant-emoji CSS property specifies the default presentation style for displaying
emojis.

Syntax:
  font-variant-emoji: normal | text | emoji | unicode;

Values:
  normal
  text
  emoji
  unicode

Example:
p { font-variant-emoji: normal; }
<p style="font-variant-emoji: normal">Text</p>
