overscroll-behavior - CSS property
==================================

The overscroll-behavior CSS property is shorthand for the overscroll-behavior-x and
overscroll-behavior-y properties, which allow you to control the browser's scroll overflow
behavior — what happens when the boundary of a scrolling area is reached.

Syntax:
  overscroll-behavior: [ contain | none | auto ]{1,2};

Values:
  Takes values of the kinds given in the syntax.

Example:
p { overscroll-behavior: inherit; }
<p style="overscroll-behavior: inherit">Text</p>
