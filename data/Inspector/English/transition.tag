transition - CSS property
=========================

Shorthand property combines four of the transition properties into a single property.

Syntax:
  transition: <single-transition>#;

Values:
  all - Every property that is able to undergo a transition will do so.
  none - No property will transition.

Example:
p { transition: color 0.5s; }
<p style="transition: color 0.5s">Text</p>
