dynamic-range-limit - CSS property
==================================



Syntax:
  dynamic-range-limit: standard | no-limit | constrained | <dynamic-range-limit-mix()>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { dynamic-range-limit: inherit; }
<p style="dynamic-range-limit: inherit">Text</p>
