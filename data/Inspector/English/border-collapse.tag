border-collapse - CSS property
==============================

Selects a table's border model.

Syntax:
  border-collapse: separate | collapse;

Values:
  collapse - Selects the collapsing borders model.
  separate - Selects the separated borders border model.

Example:
p { border-collapse: collapse; }
<p style="border-collapse: collapse">Text</p>
