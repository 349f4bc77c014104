Application - ASP
=================

Values shared by all visitors of the application.

Syntax:
  Application("name") = value

Members:
  Lock, Unlock, Contents

Example:
<% Application.Lock
Application("hits") = Application("hits") + 1
Application.Unlock %>
