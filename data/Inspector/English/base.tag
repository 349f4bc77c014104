<base> - HTML element
=====================

The base element allows authors to specify the document base URL for the purposes of resolving
relative URLs, and the name of the default browsing context for the purposes of following
hyperlinks. The element does not represent any content beyond this information.

Syntax:
  <base>

Attributes:
  href - The base URL to be used throughout the document for relative URL addresses. If this
  attribute is specified, this element must come before any other elements with attributes whose
  values are URLs. Absolute and relative URLs are allowed.
  target - A name or keyword indicating the default location to display the result when
  hyperlinks or forms cause navigation, for elements that do not have an explicit target
  reference. It is a name of, or keyword for, a _browsing context_ (for example: tab, window, or
  inline frame). The following keywords have special meanings: * `_self`: Load the result into
  the same browsing context as the current one. This value is the default if the attribute is
  not specified. * `_blank`: Load the result into a new unnamed browsing context. * `_parent`:
  Load the result into the parent browsing context of the current one. If there is no parent,
  this option behaves the same way as `_self`. * `_top`: Load the result into the top-level
  browsing context (that is, the browsing context that is an ancestor of the current one, and
  has no parent). If there is no parent, this option behaves the same way as `_self`. If this
  attribute is specified, this element must come before any other elements with attributes whose
  values are URLs. (values: _self, _blank, _parent, _top)

Besides these, the element takes the global attributes (id, class, style, title, lang, on...
events).

Example:
<base>
