<textarea> - Элемент HTML
=========================

Многострочное поле для ввода текста.

Синтаксис:
  <textarea>...</textarea>

Атрибуты:
  autocapitalize - Описание на русском языке не подготовлено. По-английски: This is a
  non-standard attribute supported by WebKit on iOS (therefore nearly all browsers running on
  iOS, including Safari, Firefox, and Chrome), which controls whether and how the text value
  should be automatically capitalized as it is entered/edited by the user. The non-deprecated
  values are available in iOS 5 and later. Possible values are: * `none`: Completely disables
  automatic capitalization. * `sentences`: Automatically capitalize the first letter of
  sentences. * `words`: Automatically capitalize the first letter of words. * `characters`:
  Automatically capitalize all characters. * `on`: Deprecated since iOS 5. * `off`: Deprecated
  since iOS 5.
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
  cols - Ширина многострочного поля в символах.
  dirname -
  disabled - Элемент недоступен для изменения и не отправляется с формой.
  form - Описание на русском языке не подготовлено. По-английски: The form element that the
  `<textarea>` element is associated with (its "form owner"). The value of the attribute must be
  the `id` of a form element in the same document. If this attribute is not specified, the
  `<textarea>` element must be a descendant of a form element. This attribute enables you to
  place `<textarea>` elements anywhere within a document, not just as descendants of form
  elements.
  inputmode - (значения: verbatim, latin, latin-name, latin-prose, full-width-latin, kana,
  kana-name, katakana, numeric, tel, email, url)
  maxlength - Наибольшее число символов в поле.
  minlength - Описание на русском языке не подготовлено. По-английски: The minimum number of
  characters (unicode code points) required that the user should enter.
  name - Имя элемента; с ним данные поля отправляются на сервер.
  placeholder - Подсказка, которая видна в пустом поле.
  readonly - Поле доступно только для чтения.
  required - Поле обязательно для заполнения.
  rows - Высота многострочного поля в строках.
  spellcheck - Описание на русском языке не подготовлено. По-английски: Specifies whether the
  `<textarea>` is subject to spell checking by the underlying browser/OS. the value can be: *
  `true`: Indicates that the element needs to have its spelling and grammar checked. * `default`
  : Indicates that the element is to act according to a default behavior, possibly based on the
  parent element's own `spellcheck` value. * `false` : Indicates that the element should not be
  spell checked.
  wrap - Описание на русском языке не подготовлено. По-английски: Indicates how the control
  wraps text. Possible values are: * `hard`: The browser automatically inserts line breaks
  (CR+LF) so that each line has no more than the width of the control; the `cols` attribute must
  also be specified for this to take effect. * `soft`: The browser ensures that all line breaks
  in the value consist of a CR+LF pair, but does not insert any additional line breaks. * `off`
  : Like `soft` but changes appearance to `white-space: pre` so line segments exceeding `cols`
  are not wrapped and the `<textarea>` becomes horizontally scrollable. If this attribute is not
  specified, `soft` is its default value. (значения: soft, hard)

Кроме этих, элемент принимает общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<textarea name="comment" rows="5" cols="40"></textarea>
