scroll-initial-target - CSS property
====================================



Syntax:
  scroll-initial-target: none | nearest;

Values:
  none
  nearest

Example:
p { scroll-initial-target: none; }
<p style="scroll-initial-target: none">Text</p>
