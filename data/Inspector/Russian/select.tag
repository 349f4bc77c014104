<select> - Элемент HTML
=======================

Раскрывающийся список для выбора одного или нескольких пунктов.

Синтаксис:
  <select>...</select>

Атрибуты:
  autocomplete - Разрешает или запрещает браузеру подставлять ранее введённые значения.
  (значения: additional-name, address-level1, address-level2, address-level3, address-level4,
  address-line1, address-line2, address-line3, bday, bday-year, bday-day, bday-month, billing,
  cc-additional-name, cc-csc, cc-exp, cc-exp-month, cc-exp-year, cc-family-name, cc-given-name,
  cc-name, cc-number, cc-type, country, country-name, current-password, email, family-name, fax,
  given-name, home, honorific-prefix, honorific-suffix, impp, language, mobile, name,
  new-password, nickname, off, on, organization, organization-title, pager, photo, postal-code,
  sex, shipping, street-address, tel-area-code, tel, tel-country-code, tel-extension, tel-local,
  tel-local-prefix, tel-local-suffix, tel-national, transaction-amount, transaction-currency,
  url, username, work)
  autofocus - Поле получает фокус сразу после загрузки страницы.
  disabled - Элемент недоступен для изменения и не отправляется с формой.
  form - Описание на русском языке не подготовлено. По-английски: This attribute lets you
  specify the form element to which the select element is associated (that is, its "form
  owner"). If this attribute is specified, its value must be the same as the `id` of a form
  element in the same document. This enables you to place select elements anywhere within a
  document, not just as descendants of their form elements.
  multiple - Разрешает выбрать несколько значений.
  name - Имя элемента; с ним данные поля отправляются на сервер.
  required - Поле обязательно для заполнения.
  size - Размер поля или число видимых пунктов списка.

Кроме этих, элемент принимает общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<select name="city">
  <option value="1" selected>Moscow</option>
  <option value="2">Kiev</option>
</select>
