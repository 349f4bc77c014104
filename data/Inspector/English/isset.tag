isset - PHP
===========

Tells whether a variable is set and not null.

Syntax:
  isset($var)

Members:
  empty(), unset(), is_numeric(), is_array()

Example:
<?php if (isset($_POST["send"])) { save(); } ?>
