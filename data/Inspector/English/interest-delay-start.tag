interest-delay-start - CSS property
===================================



Syntax:
  interest-delay-start: normal | <time>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { interest-delay-start: 1s; }
<p style="interest-delay-start: 1s">Text</p>
