<option> - Элемент HTML
=======================

Пункт списка select или datalist.

Синтаксис:
  <option>...</option>

Атрибуты:
  disabled - Элемент недоступен для изменения и не отправляется с формой.
  label - Описание на русском языке не подготовлено. По-английски: This attribute is text for
  the label indicating the meaning of the option. If the `label` attribute isn't defined, its
  value is that of the element text content.
  selected - Пункт списка выбран изначально.
  value - Начальное значение поля или значение пункта.

Кроме этих, элемент принимает общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<select name="city">
  <option value="1" selected>Moscow</option>
  <option value="2">Kiev</option>
</select>
