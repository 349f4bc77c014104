ObjectContext - ASP
===================

Commits or aborts a transaction of the page.

Syntax:
  ObjectContext.method

Members:
  SetComplete, SetAbort

Example:
<% ObjectContext.SetComplete %>
