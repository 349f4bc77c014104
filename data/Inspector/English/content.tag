content - CSS property
======================

Determines which page-based occurrence of a given element is applied to a counter or string
value.

Syntax:
  content: normal | none | [ <content-replacement> | <content-list> ] [ / [ <string> | <counter> | <attr()> ]+ ]?;

Values:
  attr() - The attr(n) function returns as a string the value of attribute n for the subject of
  the selector.
  counter(name) - Counters are denoted by identifiers (see the 'counter-increment' and
  'counter-reset' properties).
  icon - The (pseudo-)element is replaced in its entirety by the resource referenced by its
  'icon' property, and treated as a replaced element.
  none - On elements, this inhibits the children of the element from being rendered as children
  of this element, as if the element was empty. On pseudo-elements it causes the pseudo-element
  to have no content.
  normal - See http://www.w3.org/TR/css3-content/#content for computation rules.
  url()

Example:
p { content: "*"; }
<p style="content: "*"">Text</p>
