<input> - HTML element
======================

The input element represents a typed data field, usually with a form control to allow the user
to edit the data.

Syntax:
  <input>

Attributes:
  accept -
  alt -
  autocomplete - (values: additional-name, address-level1, address-level2, address-level3,
  address-level4, address-line1, address-line2, address-line3, bday, bday-year, bday-day,
  bday-month, billing, cc-additional-name, cc-csc, cc-exp, cc-exp-month, cc-exp-year,
  cc-family-name, cc-given-name, cc-name, cc-number, cc-type, country, country-name,
  current-password, email, family-name, fax, given-name, home, honorific-prefix,
  honorific-suffix, impp, language, mobile, name, new-password, nickname, off, on, organization,
  organization-title, pager, photo, postal-code, sex, shipping, street-address, tel-area-code,
  tel, tel-country-code, tel-extension, tel-local, tel-local-prefix, tel-local-suffix,
  tel-national, transaction-amount, transaction-currency, url, username, work)
  autofocus -
  checked -
  dirname -
  disabled -
  form -
  formaction -
  formenctype - (values: application/x-www-form-urlencoded, multipart/form-data, text/plain)
  formmethod - (values: get, post)
  formnovalidate -
  formtarget -
  height -
  inputmode - (values: verbatim, latin, latin-name, latin-prose, full-width-latin, kana,
  kana-name, katakana, numeric, tel, email, url)
  list -
  max -
  maxlength -
  min -
  minlength -
  multiple -
  name -
  pattern -
  placeholder -
  popovertarget -
  popovertargetaction -
  readonly -
  required -
  size -
  src -
  step -
  type - (values: hidden, text, search, tel, url, email, password, datetime, date, month, week,
  time, datetime-local, number, range, color, checkbox, radio, file, submit, image, reset,
  button)
  value -
  width -

Besides these, the element takes the global attributes (id, class, style, title, lang, on...
events).

Example:
<input type="text" name="login" size="20" maxlength="40">
<input type="checkbox" name="remember" checked>
