interest-delay-end - CSS property
=================================



Syntax:
  interest-delay-end: normal | <time>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { interest-delay-end: 1s; }
<p style="interest-delay-end: 1s">Text</p>
