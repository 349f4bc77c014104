ruby-overhang - CSS property
============================

Determines whether, and on which side, ruby text is allowed to partially overhang any adjacent
text in addition to its own base, when the ruby text is wider than the ruby base.

Syntax:
  ruby-overhang: auto | none;

Values:
  auto - The ruby text can overhang text adjacent to the base on either side. This is the
  initial value.
  end - The ruby text can overhang the text that follows it.
  none - The ruby text cannot overhang any text adjacent to its base, only its own base.
  start - The ruby text can overhang the text that precedes it.

Example:
p { ruby-overhang: auto; }
<p style="ruby-overhang: auto">Text</p>
