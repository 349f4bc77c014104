<textarea> - HTML element
=========================

The textarea element represents a multiline plain text edit control for the element's raw value.
The contents of the control represent the control's default value.

Syntax:
  <textarea>...</textarea>

Attributes:
  autocapitalize - This is a non-standard attribute supported by WebKit on iOS (therefore nearly
  all browsers running on iOS, including Safari, Firefox, and Chrome), which controls whether
  and how the text value should be automatically capitalized as it is entered/edited by the
  user. The non-deprecated values are available in iOS 5 and later. Possible values are: *
  `none`: Completely disables automatic capitalization. * `sentences`: Automatically capitalize
  the first letter of sentences. * `words`: Automatically capitalize the first letter of words.
  * `characters`: Automatically capitalize all characters. * `on`: Deprecated since iOS 5. *
  `off`: Deprecated since iOS 5.
  autocomplete - This attribute indicates whether the value of the control can be automatically
  completed by the browser. Possible values are: * `off`: The user must explicitly enter a value
  into this field for every use, or the document provides its own auto-completion method; the
  browser does not automatically complete the entry. * `on`: The browser can automatically
  complete the value based on values that the user has entered during previous uses. If the
  `autocomplete` attribute is not specified on a `<textarea>` element, then the browser uses the
  `autocomplete` attribute value of the `<textarea>` element's form owner. The form owner is
  either the `<form>` element that this `<textarea>` element is a descendant of or the form
  element whose `id` is specified by the `form` attribute of the input element. For more
  information, see the `autocomplete` attribute in `<form>`. (values: additional-name,
  address-level1, address-level2, address-level3, address-level4, address-line1, address-line2,
  address-line3, bday, bday-year, bday-day, bday-month, billing, cc-additional-name, cc-csc,
  cc-exp, cc-exp-month, cc-exp-year, cc-family-name, cc-given-name, cc-name, cc-number, cc-type,
  country, country-name, current-password, email, family-name, fax, given-name, home,
  honorific-prefix, honorific-suffix, impp, language, mobile, name, new-password, nickname, off,
  on, organization, organization-title, pager, photo, postal-code, sex, shipping,
  street-address, tel-area-code, tel, tel-country-code, tel-extension, tel-local,
  tel-local-prefix, tel-local-suffix, tel-national, transaction-amount, transaction-currency,
  url, username, work)
  autofocus - This Boolean attribute lets you specify that a form control should have input
  focus when the page loads. Only one form-associated element in a document can have this
  attribute specified.
  cols - The visible width of the text control, in average character widths. If it is specified,
  it must be a positive integer. If it is not specified, the default value is `20`.
  dirname -
  disabled - This Boolean attribute indicates that the user cannot interact with the control. If
  this attribute is not specified, the control inherits its setting from the containing element,
  for example `<fieldset>` within a web form."); if there is no containing element when the
  `disabled` attribute is set, the control is enabled.
  form - The form element that the `<textarea>` element is associated with (its "form owner").
  The value of the attribute must be the `id` of a form element in the same document. If this
  attribute is not specified, the `<textarea>` element must be a descendant of a form element.
  This attribute enables you to place `<textarea>` elements anywhere within a document, not just
  as descendants of form elements.
  inputmode - (values: verbatim, latin, latin-name, latin-prose, full-width-latin, kana,
  kana-name, katakana, numeric, tel, email, url)
  maxlength - The maximum number of characters (unicode code points) that the user can enter. If
  this value isn't specified, the user can enter an unlimited number of characters.
  minlength - The minimum number of characters (unicode code points) required that the user
  should enter.
  name - The name of the control.
  placeholder - A hint to the user of what can be entered in the control. Carriage returns or
  line-feeds within the placeholder text must be treated as line breaks when rendering the hint.
  **Note:** Placeholders should only be used to show an example of the type of data that should
  be entered into a form; they are _not_ a substitute for a proper `<label>` element tied to the
  input. See Labels and placeholders in <input>: The Input (Form Input) element for a full
  explanation.
  readonly - This Boolean attribute indicates that the user cannot modify the value of the
  control. Unlike the `disabled` attribute, the `readonly` attribute does not prevent the user
  from clicking or selecting in the control. The value of a read-only control is still submitted
  with the form.
  required - This attribute specifies that the user must fill in a value before submitting a
  form.
  rows - The number of visible text lines for the control.
  spellcheck - Specifies whether the `<textarea>` is subject to spell checking by the underlying
  browser/OS. the value can be: * `true`: Indicates that the element needs to have its spelling
  and grammar checked. * `default` : Indicates that the element is to act according to a default
  behavior, possibly based on the parent element's own `spellcheck` value. * `false` : Indicates
  that the element should not be spell checked.
  wrap - Indicates how the control wraps text. Possible values are: * `hard`: The browser
  automatically inserts line breaks (CR+LF) so that each line has no more than the width of the
  control; the `cols` attribute must also be specified for this to take effect. * `soft`: The
  browser ensures that all line breaks in the value consist of a CR+LF pair, but does not insert
  any additional line breaks. * `off` : Like `soft` but changes appearance to `white-space: pre`
  so line segments exceeding `cols` are not wrapped and the `<textarea>` becomes horizontally
  scrollable. If this attribute is not specified, `soft` is its default value. (values: soft,
  hard)

Besides these, the element takes the global attributes (id, class, style, title, lang, on...
events).

Example:
<textarea name="comment" rows="5" cols="40"></textarea>
