Session - ASP
=============

Values kept for one visitor between pages.

Syntax:
  Session("name") = value

Members:
  Abandon, Contents, SessionID, Timeout

Example:
<% Session("user") = "ann" %>
