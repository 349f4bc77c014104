<style> - Элемент HTML
======================

Таблица стилей CSS, встроенная в документ.

Синтаксис:
  <style>...</style>

Атрибуты:
  media - Устройства или условия, для которых предназначен ресурс.
  nonce - Описание на русском языке не подготовлено. По-английски: A cryptographic nonce (number
  used once) used to allow inline styles in a style-src Content-Security-Policy. The server must
  generate a unique nonce value each time it transmits a policy. It is critical to provide a
  nonce that cannot be guessed as bypassing a resource’s policy is otherwise trivial.
  scoped -
  title - Дополнительные сведения об элементе, показываемые во всплывающей подсказке.
  type - Тип элемента или ресурса (например, вид поля input или MIME-тип).

Кроме этих, элемент принимает общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<style>
  p { color: navy; }
</style>
