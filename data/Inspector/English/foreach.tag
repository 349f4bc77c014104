foreach - PHP
=============

A loop over the items of an array.

Syntax:
  foreach ($array as $key => $value) {
    statements
  }

Members:
  as, endforeach

Example:
<?php foreach ($list as $item) { echo "<li>$item</li>"; } ?>
