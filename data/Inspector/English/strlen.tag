strlen - PHP
============

The length of a string, and the string functions.

Syntax:
  strlen(string)

Members:
  str_replace(), strpos(), strtolower(), strtoupper(), substr(), trim(), htmlspecialchars(),
  sprintf()

Example:
<?php echo strlen("Hello"); // 5 ?>
