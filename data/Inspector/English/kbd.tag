<kbd> - HTML element
====================

The kbd element represents user input (typically keyboard input, although it may also be used to
represent other input, such as voice commands).

Syntax:
  <kbd>...</kbd>

Attributes:
Only the global attributes (id, class, style, title, lang, on... events).

Example:
<kbd>Text</kbd>
