<style> - HTML element
======================

The style element allows authors to embed style information in their documents. The style
element is one of several inputs to the styling processing model. The element does not represent
content for the user.

Syntax:
  <style>...</style>

Attributes:
  media - This attribute defines which media the style should be applied to. Its value is a
  media query, which defaults to `all` if the attribute is missing.
  nonce - A cryptographic nonce (number used once) used to allow inline styles in a style-src
  Content-Security-Policy. The server must generate a unique nonce value each time it transmits
  a policy. It is critical to provide a nonce that cannot be guessed as bypassing a resource’s
  policy is otherwise trivial.
  scoped -
  title - This attribute specifies alternative style sheet sets.
  type - This attribute defines the styling language as a MIME type (charset should not be
  specified). This attribute is optional and defaults to `text/css` if it is not specified —
  there is very little reason to include this in modern web documents.

Besides these, the element takes the global attributes (id, class, style, title, lang, on...
events).

Example:
<style>
  p { color: navy; }
</style>
