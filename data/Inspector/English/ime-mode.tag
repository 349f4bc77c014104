ime-mode - CSS property
=======================

Controls the state of the input method editor for text fields.

Syntax:
  ime-mode: auto | normal | active | inactive | disabled;

Values:
  active - The input method editor is initially active; text entry is performed using it unless
  the user specifically dismisses it.
  auto - No change is made to the current input method editor state. This is the default.
  disabled - The input method editor is disabled and may not be activated by the user.
  inactive - The input method editor is initially inactive, but the user may activate it if they
  wish.
  normal - The IME state should be normal; this value can be used in a user style sheet to
  override the page setting.

Example:
p { ime-mode: active; }
<p style="ime-mode: active">Text</p>
