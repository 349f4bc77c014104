position-visibility - CSS property
==================================

There are times when an element’s anchors are not appropriate for positioning the element with,
and it would be better to simply not display the element at all. position-visibility provides
several conditions where this could be the case.

Syntax:
  position-visibility: always | [ anchors-valid || anchors-visible || no-overflow ];

Values:
  Takes values of the kinds given in the syntax.

Example:
p { position-visibility: inherit; }
<p style="position-visibility: inherit">Text</p>
