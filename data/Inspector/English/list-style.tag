list-style - CSS property
=========================

Shorthand for setting 'list-style-type', 'list-style-position' and 'list-style-image'

Syntax:
  list-style: <'list-style-type'> || <'list-style-position'> || <'list-style-image'>;

Values:
  armenian
  circle - A hollow circle.
  decimal
  decimal-leading-zero
  disc - A filled circle.
  georgian
  inside - The marker box is outside the principal block box, as described in the section on the
  ::marker pseudo-element below.
  lower-alpha
  lower-greek
  lower-latin
  lower-roman
  none
  outside - The ::marker pseudo-element is an inline element placed immediately before all
  ::before pseudo-elements in the principal block box, after which the element's content flows.
  square - A filled square.
  symbols() - Allows a counter style to be defined inline.
  upper-alpha
  upper-latin
  upper-roman
  url()

Example:
p { list-style: armenian; }
<p style="list-style: armenian">Text</p>
