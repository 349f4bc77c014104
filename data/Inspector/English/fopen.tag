fopen - PHP
===========

Opens a file, and the file functions.

Syntax:
  fopen(filename, mode)

Members:
  fclose(), fgets(), fwrite(), file_get_contents(), file_put_contents(), file_exists()

Example:
<?php $text = file_get_contents("data.txt"); ?>
