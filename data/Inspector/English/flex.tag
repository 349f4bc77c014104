flex - CSS property
===================

Specifies the components of a flexible length: the flex grow factor and flex shrink factor, and
the flex basis.

Syntax:
  flex: none | [ <'flex-grow'> <'flex-shrink'>? || <'flex-basis'> ];

Values:
  auto - Retrieves the value of the main size property as the used 'flex-basis'.
  content - Indicates automatic sizing, based on the flex item's content.
  none - Expands to '0 0 auto'.

Example:
p { flex: auto; }
<p style="flex: auto">Text</p>
