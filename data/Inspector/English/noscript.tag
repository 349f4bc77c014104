<noscript> - HTML element
=========================

The noscript element represents nothing if scripting is enabled, and represents its children if
scripting is disabled. It is used to present different markup to user agents that support
scripting and those that don't support scripting, by affecting how the document is parsed.

Syntax:
  <noscript>...</noscript>

Attributes:
Only the global attributes (id, class, style, title, lang, on... events).

Example:
<noscript>Text</noscript>
