<select> - HTML element
=======================

The select element represents a control for selecting amongst a set of options.

Syntax:
  <select>...</select>

Attributes:
  autocomplete - A `DOMString` providing a hint for a user agent's autocomplete feature. See The
  HTML autocomplete attribute for a complete list of values and details on how to use
  autocomplete. (values: additional-name, address-level1, address-level2, address-level3,
  address-level4, address-line1, address-line2, address-line3, bday, bday-year, bday-day,
  bday-month, billing, cc-additional-name, cc-csc, cc-exp, cc-exp-month, cc-exp-year,
  cc-family-name, cc-given-name, cc-name, cc-number, cc-type, country, country-name,
  current-password, email, family-name, fax, given-name, home, honorific-prefix,
  honorific-suffix, impp, language, mobile, name, new-password, nickname, off, on, organization,
  organization-title, pager, photo, postal-code, sex, shipping, street-address, tel-area-code,
  tel, tel-country-code, tel-extension, tel-local, tel-local-prefix, tel-local-suffix,
  tel-national, transaction-amount, transaction-currency, url, username, work)
  autofocus - This Boolean attribute lets you specify that a form control should have input
  focus when the page loads. Only one form element in a document can have the `autofocus`
  attribute.
  disabled - This Boolean attribute indicates that the user cannot interact with the control. If
  this attribute is not specified, the control inherits its setting from the containing element,
  for example `fieldset`; if there is no containing element with the `disabled` attribute set,
  then the control is enabled.
  form - This attribute lets you specify the form element to which the select element is
  associated (that is, its "form owner"). If this attribute is specified, its value must be the
  same as the `id` of a form element in the same document. This enables you to place select
  elements anywhere within a document, not just as descendants of their form elements.
  multiple - This Boolean attribute indicates that multiple options can be selected in the list.
  If it is not specified, then only one option can be selected at a time. When `multiple` is
  specified, most browsers will show a scrolling list box instead of a single line dropdown.
  name - This attribute is used to specify the name of the control.
  required - A Boolean attribute indicating that an option with a non-empty string value must be
  selected.
  size - If the control is presented as a scrolling list box (e.g. when `multiple` is
  specified), this attribute represents the number of rows in the list that should be visible at
  one time. Browsers are not required to present a select element as a scrolled list box. The
  default value is 0. **Note:** According to the HTML5 standard, the default value for size
  should be 1; however, in practice, this has been found to break some web sites, and no other
  browser currently does that, so Mozilla has opted to continue to return 0 for the time being
  with Firefox.

Besides these, the element takes the global attributes (id, class, style, title, lang, on...
events).

Example:
<select name="city">
  <option value="1" selected>Moscow</option>
  <option value="2">Kiev</option>
</select>
