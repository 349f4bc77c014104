<meter> - Элемент HTML
======================

Описание на русском языке не подготовлено. По-английски: The meter element represents a scalar
measurement within a known range, or a fractional value; for example disk usage, the relevance
of a query result, or the fraction of a voting population to have selected a particular
candidate.

Синтаксис:
  <meter>...</meter>

Атрибуты:
  form - Описание на русском языке не подготовлено. По-английски: This attribute associates the
  element with a `form` element that has ownership of the `meter` element. For example, a
  `meter` might be displaying a range corresponding to an `input` element of `type` _number_.
  This attribute is only used if the `meter` element is being used as a form-associated element;
  even then, it may be omitted if the element appears as a descendant of a `form` element.
  high - Описание на русском языке не подготовлено. По-английски: The lower numeric bound of the
  high end of the measured range. This must be less than the maximum value (`max` attribute),
  and it also must be greater than the low value and minimum value (`low` attribute and **min**
  attribute, respectively), if any are specified. If unspecified, or if greater than the maximum
  value, the `high` value is equal to the maximum value.
  low - Описание на русском языке не подготовлено. По-английски: The upper numeric bound of the
  low end of the measured range. This must be greater than the minimum value (`min` attribute),
  and it also must be less than the high value and maximum value (`high` attribute and `max`
  attribute, respectively), if any are specified. If unspecified, or if less than the minimum
  value, the `low` value is equal to the minimum value.
  max - Наибольшее допустимое значение.
  min - Наименьшее допустимое значение.
  optimum - Описание на русском языке не подготовлено. По-английски: This attribute indicates
  the optimal numeric value. It must be within the range (as defined by the `min` attribute and
  `max` attribute). When used with the `low` attribute and `high` attribute, it gives an
  indication where along the range is considered preferable. For example, if it is between the
  `min` attribute and the `low` attribute, then the lower range is considered preferred.
  value - Начальное значение поля или значение пункта.

Кроме этих, элемент принимает общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<meter>Text</meter>
