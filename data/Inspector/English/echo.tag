echo - PHP
==========

Outputs one or more strings.

Syntax:
  echo expression [, expression ...];

Members:
  print, printf()

Example:
<?php echo "Hello, ", $name; ?>
