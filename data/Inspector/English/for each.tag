For Each - VBScript
===================

A loop over the items of a collection or array.

Syntax:
  For Each item In group
    statements
  Next

Members:
  In, Next

Example:
For Each f In folder.Files
  document.write f.Name
Next
