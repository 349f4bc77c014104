flex-basis - CSS property
=========================

Sets the flex basis.

Syntax:
  flex-basis: content | <'width'>;

Values:
  auto - Retrieves the value of the main size property as the used 'flex-basis'.
  content - Indicates automatic sizing, based on the flex item's content.

Example:
p { flex-basis: auto; }
<p style="flex-basis: auto">Text</p>
