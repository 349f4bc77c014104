<div> - HTML element
====================

The div element has no special meaning at all. It represents its children. It can be used with
the class, lang, and title attributes to mark up semantics common to a group of consecutive
elements.

Syntax:
  <div>...</div>

Attributes:
Only the global attributes (id, class, style, title, lang, on... events).

Example:
<div>Text</div>
