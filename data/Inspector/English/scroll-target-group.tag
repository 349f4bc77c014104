scroll-target-group - CSS property
==================================



Syntax:
  scroll-target-group: none | auto;

Values:
  none
  auto

Example:
p { scroll-target-group: none; }
<p style="scroll-target-group: none">Text</p>
