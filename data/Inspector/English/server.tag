Server - ASP
============

Services of the web server.

Syntax:
  Server.method(arguments)

Members:
  CreateObject, MapPath, HTMLEncode, URLEncode, Execute, Transfer, ScriptTimeout

Example:
<% path = Server.MapPath("data.mdb") %>
