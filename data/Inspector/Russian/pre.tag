<pre> - Элемент HTML
====================

Заранее отформатированный текст: пробелы и переводы строк сохраняются, шрифт моноширинный.

Синтаксис:
  <pre>...</pre>

Атрибуты:
  cols - Ширина многострочного поля в символах.
  width - Ширина элемента.
  wrap - Описание на русском языке не подготовлено. По-английски: Is a _hint_ indicating how the
  overflow must happen. In modern browser this hint is ignored and no visual effect results in
  its present; to achieve such an effect, use CSS `white-space` instead.

Кроме этих, элемент принимает общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<pre>Text</pre>
