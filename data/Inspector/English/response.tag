Response - ASP
==============

Sends the answer to the browser.

Syntax:
  Response.method [arguments]

Members:
  Write, Redirect, End, Cookies, ContentType, Charset, Buffer, Flush, Expires

Example:
<% Response.Write "Hello" %>
