while - JavaScript
==================

A loop that runs while a condition is true.

Syntax:
  while (condition) {
    statements
  }

Members:
  do, break, continue

Example:
var n = 3;
while (n > 0) {
  n--;
}


while - PHP
===========

A loop that runs while a condition is true.

Syntax:
  while (condition) {
    statements
  }

Members:
  do, endwhile

Example:
<?php while ($row = $result->fetch_assoc()) { echo $row["name"]; } ?>
