for - JavaScript
================

A loop with a counter.

Syntax:
  for (start; condition; step) {
    statements
  }

Members:
  break, continue

Example:
for (var i = 0; i < 10; i++) {
  document.write(i);
}


For - VBScript
==============

A loop with a counter.

Syntax:
  For counter = start To end [Step step]
    statements
  Next

Members:
  To, Step, Next, Exit For

Example:
For i = 1 To 10
  document.write i
Next


for - PHP
=========

A loop with a counter.

Syntax:
  for (start; condition; step) {
    statements
  }

Members:
  break, continue

Example:
<?php for ($i = 1; $i <= 10; $i++) echo $i; ?>
