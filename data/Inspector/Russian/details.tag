<details> - Элемент HTML
========================

Раскрывающийся блок, содержимое которого видно по щелчку на заголовке summary.

Синтаксис:
  <details>...</details>

Атрибуты:
  name - Имя элемента; с ним данные поля отправляются на сервер.
  open - Описание на русском языке не подготовлено. По-английски: This Boolean attribute
  indicates whether or not the details — that is, the contents of the `<details>` element — are
  currently visible. The default, `false`, means the details are not visible.

Кроме этих, элемент принимает общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<details>Text</details>
