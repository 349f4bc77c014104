<source> - Элемент HTML
=======================

Источник данных для audio, video или picture.

Синтаксис:
  <source>

Атрибуты:
  media - Устройства или условия, для которых предназначен ресурс.
  sizes - Описание на русском языке не подготовлено. По-английски: Is a list of source sizes
  that describes the final rendered width of the image represented by the source. Each source
  size consists of a comma-separated list of media condition-length pairs. This information is
  used by the browser to determine, before laying the page out, which image defined in `srcset`
  to use. The `sizes` attribute has an effect only when the `<source>` element is the direct
  child of a `<picture>` element.
  src - Адрес файла: изображения, сценария, фрейма, звука или видео.
  srcset - Описание на русском языке не подготовлено. По-английски: A list of one or more
  strings separated by commas indicating a set of possible images represented by the source for
  the browser to use. Each string is composed of: 1. one URL to an image, 2. a width descriptor,
  that is a positive integer directly followed by `'w'`. The default value, if missing, is the
  infinity. 3. a pixel density descriptor, that is a positive floating number directly followed
  by `'x'`. The default value, if missing, is `1x`. Each string in the list must have at least a
  width descriptor or a pixel density descriptor to be valid. Among the list, there must be only
  one string containing the same tuple of width descriptor and pixel density descriptor. The
  browser chooses the most adequate image to display at a given point of time. The `srcset`
  attribute has an effect only when the `<source>` element is the direct child of a `<picture>`
  element.
  type - Тип элемента или ресурса (например, вид поля input или MIME-тип).

Кроме этих, элемент принимает общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<source>
