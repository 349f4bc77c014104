scroll-marker-group - CSS property
==================================



Syntax:
  scroll-marker-group: none | before | after;

Values:
  none
  before
  after

Example:
p { scroll-marker-group: none; }
<p style="scroll-marker-group: none">Text</p>
