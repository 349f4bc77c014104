<body> - HTML element
=====================

The body element represents the content of the document.

Syntax:
  <body>...</body>

Attributes:
  alink - Color of text for hyperlinks when selected. _This method is non-conforming, use CSS
  `color` property in conjunction with the `:active` that is being activated by the user.")
  pseudo-class instead._
  background - URI of a image to use as a background. _This method is non-conforming, use CSS
  `background` property on the element instead._
  bgcolor - Background color for the document. _This method is non-conforming, use CSS
  `background-color` property on the element instead._
  bottommargin - The margin of the bottom of the body. _This method is non-conforming, use CSS
  `margin-bottom` property on the element instead._
  leftmargin - The margin of the left of the body. _This method is non-conforming, use CSS
  `margin-left` property on the element instead._
  link - Color of text for unvisited hypertext links. _This method is non-conforming, use CSS
  `color` property in conjunction with the `:link` pseudo-class instead._
  onafterprint - Function to call after the user has printed the document.
  onbeforeprint - Function to call when the user requests printing of the document.
  onbeforeunload - Function to call when the document is about to be unloaded.
  onblur - Function to call when the document loses focus.
  onerror - Function to call when the document fails to load properly.
  onfocus - Function to call when the document receives focus.
  onhashchange - Function to call when the fragment identifier part (starting with the hash
  (`'#'`) character) of the document's current address has changed.
  onlanguagechange - Function to call when the preferred languages changed.
  onload - Function to call when the document has finished loading.
  onmessage - Function to call when the document has received a message.
  onoffline - Function to call when network communication has failed.
  ononline - Function to call when network communication has been restored.
  onpagehide -
  onpageshow -
  onpopstate - Function to call when the user has navigated session history.
  onredo - Function to call when the user has moved forward in undo transaction history.
  onresize - Function to call when the document has been resized.
  onstorage - Function to call when the storage area has changed.
  onundo - Function to call when the user has moved backward in undo transaction history.
  onunload - Function to call when the document is going away.
  rightmargin - The margin of the right of the body. _This method is non-conforming, use CSS
  `margin-right` property on the element instead._
  text - Foreground color of text. _This method is non-conforming, use CSS `color` property on
  the element instead._
  topmargin - The margin of the top of the body. _This method is non-conforming, use CSS
  `margin-top` property on the element instead._
  vlink - Color of text for visited hypertext links. _This method is non-conforming, use CSS
  `color` property in conjunction with the `:visited` pseudo-class instead._

Besides these, the element takes the global attributes (id, class, style, title, lang, on...
events).

Example:
<body>
  <h1>Header</h1>
  <p>Text</p>
</body>
