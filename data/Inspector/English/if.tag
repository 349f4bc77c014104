if - JavaScript
===============

Runs statements when a condition is true.

Syntax:
  if (condition) {
    statements
  } else {
    statements
  }

Members:
  else

Example:
if (x > 0) {
  alert("positive");
}


If - VBScript
=============

Runs statements when a condition is true.

Syntax:
  If condition Then
    statements
  Else
    statements
  End If

Members:
  Then, ElseIf, Else, End If

Example:
If x > 0 Then
  MsgBox "positive"
End If


if - PHP
========

Runs statements when a condition is true.

Syntax:
  if (condition) {
    statements
  } elseif (condition) {
    statements
  } else {
    statements
  }

Members:
  elseif, else, endif

Example:
<?php if ($a > $b) { echo "a is bigger"; } ?>
