<fieldset> - HTML element
=========================

The fieldset element represents a set of form controls optionally grouped under a common name.

Syntax:
  <fieldset>...</fieldset>

Attributes:
  disabled - If this Boolean attribute is set, all form controls that are descendants of the
  `<fieldset>`, are disabled, meaning they are not editable and won't be submitted along with
  the `<form>`. They won't receive any browsing events, like mouse clicks or focus-related
  events. By default browsers display such controls grayed out. Note that form elements inside
  the `<legend>` element won't be disabled.
  form - This attribute takes the value of the `id` attribute of a `<form>` element you want the
  `<fieldset>` to be part of, even if it is not inside the form.
  name - The name associated with the group. **Note**: The caption for the fieldset is given by
  the first `<legend>` element nested inside it.

Besides these, the element takes the global attributes (id, class, style, title, lang, on...
events).

Example:
<fieldset>Text</fieldset>
