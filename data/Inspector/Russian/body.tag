<body> - Элемент HTML
=====================

Тело документа: всё содержимое, которое показывается в окне браузера.

Синтаксис:
  <body>...</body>

Атрибуты:
  alink - Описание на русском языке не подготовлено. По-английски: Color of text for hyperlinks
  when selected. _This method is non-conforming, use CSS `color` property in conjunction with
  the `:active` that is being activated by the user.") pseudo-class instead._
  background - Описание на русском языке не подготовлено. По-английски: URI of a image to use as
  a background. _This method is non-conforming, use CSS `background` property on the element
  instead._
  bgcolor - Описание на русском языке не подготовлено. По-английски: Background color for the
  document. _This method is non-conforming, use CSS `background-color` property on the element
  instead._
  bottommargin - Описание на русском языке не подготовлено. По-английски: The margin of the
  bottom of the body. _This method is non-conforming, use CSS `margin-bottom` property on the
  element instead._
  leftmargin - Описание на русском языке не подготовлено. По-английски: The margin of the left
  of the body. _This method is non-conforming, use CSS `margin-left` property on the element
  instead._
  link - Описание на русском языке не подготовлено. По-английски: Color of text for unvisited
  hypertext links. _This method is non-conforming, use CSS `color` property in conjunction with
  the `:link` pseudo-class instead._
  onafterprint - Описание на русском языке не подготовлено. По-английски: Function to call after
  the user has printed the document.
  onbeforeprint - Описание на русском языке не подготовлено. По-английски: Function to call when
  the user requests printing of the document.
  onbeforeunload - Описание на русском языке не подготовлено. По-английски: Function to call
  when the document is about to be unloaded.
  onblur - Описание на русском языке не подготовлено. По-английски: Function to call when the
  document loses focus.
  onerror - Описание на русском языке не подготовлено. По-английски: Function to call when the
  document fails to load properly.
  onfocus - Описание на русском языке не подготовлено. По-английски: Function to call when the
  document receives focus.
  onhashchange - Описание на русском языке не подготовлено. По-английски: Function to call when
  the fragment identifier part (starting with the hash (`'#'`) character) of the document's
  current address has changed.
  onlanguagechange - Описание на русском языке не подготовлено. По-английски: Function to call
  when the preferred languages changed.
  onload - Сценарий, выполняемый после загрузки элемента или страницы.
  onmessage - Описание на русском языке не подготовлено. По-английски: Function to call when the
  document has received a message.
  onoffline - Описание на русском языке не подготовлено. По-английски: Function to call when
  network communication has failed.
  ononline - Описание на русском языке не подготовлено. По-английски: Function to call when
  network communication has been restored.
  onpagehide -
  onpageshow -
  onpopstate - Описание на русском языке не подготовлено. По-английски: Function to call when
  the user has navigated session history.
  onredo - Описание на русском языке не подготовлено. По-английски: Function to call when the
  user has moved forward in undo transaction history.
  onresize - Описание на русском языке не подготовлено. По-английски: Function to call when the
  document has been resized.
  onstorage - Описание на русском языке не подготовлено. По-английски: Function to call when the
  storage area has changed.
  onundo - Описание на русском языке не подготовлено. По-английски: Function to call when the
  user has moved backward in undo transaction history.
  onunload - Описание на русском языке не подготовлено. По-английски: Function to call when the
  document is going away.
  rightmargin - Описание на русском языке не подготовлено. По-английски: The margin of the right
  of the body. _This method is non-conforming, use CSS `margin-right` property on the element
  instead._
  text - Описание на русском языке не подготовлено. По-английски: Foreground color of text.
  _This method is non-conforming, use CSS `color` property on the element instead._
  topmargin - Описание на русском языке не подготовлено. По-английски: The margin of the top of
  the body. _This method is non-conforming, use CSS `margin-top` property on the element
  instead._
  vlink - Описание на русском языке не подготовлено. По-английски: Color of text for visited
  hypertext links. _This method is non-conforming, use CSS `color` property in conjunction with
  the `:visited` pseudo-class instead._

Кроме этих, элемент принимает общие атрибуты (id, class, style, title, lang, события on...).

Пример:
<body>
  <h1>Header</h1>
  <p>Text</p>
</body>
