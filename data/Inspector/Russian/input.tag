<input> - Элемент HTML
======================

Поле формы: текст, пароль, флажок, переключатель, кнопка и т. д. (вид задаёт атрибут type).

Синтаксис:
  <input>

Атрибуты:
  accept -
  alt - Замещающий текст, который показывается, если изображение недоступно.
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
  checked - Флажок или переключатель отмечен изначально.
  dirname -
  disabled - Элемент недоступен для изменения и не отправляется с формой.
  form -
  formaction -
  formenctype - (значения: application/x-www-form-urlencoded, multipart/form-data, text/plain)
  formmethod - (значения: get, post)
  formnovalidate -
  formtarget -
  height - Высота элемента.
  inputmode - (значения: verbatim, latin, latin-name, latin-prose, full-width-latin, kana,
  kana-name, katakana, numeric, tel, email, url)
  list -
  max - Наибольшее допустимое значение.
  maxlength - Наибольшее число символов в поле.
  min - Наименьшее допустимое значение.
  minlength -
  multiple - Разрешает выбрать несколько значений.
  name - Имя элемента; с ним данные поля отправляются на сервер.
  pattern -
  placeholder - Подсказка, которая видна в пустом поле.
  popovertarget -
  popovertargetaction -
  readonly - Поле доступно только для чтения.
  required - Поле обязательно для заполнения.
  size - Размер поля или число видимых пунктов списка.
  src - Адрес файла: изображения, сценария, фрейма, звука или видео.
  step -
  type - Тип элемента или ресурса (например, вид поля input или MIME-тип). (значения: hidden,
  text, search, tel, url, email, password, datetime, date, month, week, time, datetime-local,
  number, range, color, checkbox, radio, file, submit, image, reset, button)
  value - Начальное значение поля или значение пункта.
  width - Ширина элемента.

Кроме этих, элемент принимает общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<input type="text" name="login" size="20" maxlength="40">
<input type="checkbox" name="remember" checked>
