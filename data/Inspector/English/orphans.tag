orphans - CSS property
======================

Specifies the minimum number of line boxes in a block container that must be left in a fragment
before a fragmentation break.

Syntax:
  orphans: <integer>;

Values:
  Takes values of the kinds given in the syntax.

Example:
p { orphans: 2; }
<p style="orphans: 2">Text</p>
