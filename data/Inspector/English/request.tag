Request - ASP
=============

What the browser sent: form fields, address parameters, cookies.

Syntax:
  Request.collection("name")

Members:
  Form, QueryString, Cookies, ServerVariables

Example:
<% name = Request.Form("name") %>
