ruby-position - CSS property
============================

Used by the parent of elements with display: ruby-text to control the position of the ruby text
with respect to its base.

Syntax:
  ruby-position: [ alternate || [ over | under ] ] | inter-character;

Values:
  after - The ruby text appears after the base. This is a relatively rare setting used in
  ideographic East Asian writing systems, most easily found in educational text.
  before - The ruby text appears before the base. This is the most common setting used in
  ideographic East Asian writing systems.
  inline
  right - The ruby text appears on the right of the base. Unlike 'before' and 'after', this
  value is not relative to the text flow direction.

Example:
p { ruby-position: after; }
<p style="ruby-position: after">Text</p>
