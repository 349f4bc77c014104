<dialog> - HTML element
=======================

The dialog element represents a part of an application that a user interacts with to perform a
task, for example a dialog box, inspector, or window.

Syntax:
  <dialog>...</dialog>

Attributes:
  open - Indicates that the dialog is active and available for interaction. When the `open`
  attribute is not set, the dialog shouldn't be shown to the user.

Besides these, the element takes the global attributes (id, class, style, title, lang, on...
events).

Example:
<dialog>Text</dialog>
