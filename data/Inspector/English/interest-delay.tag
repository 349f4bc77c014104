interest-delay - CSS property
=============================



Syntax:
  interest-delay: <'interest-delay-start'>{1,2};

Values:
  Takes values of the kinds given in the syntax.

Example:
p { interest-delay: inherit; }
<p style="interest-delay: inherit">Text</p>
