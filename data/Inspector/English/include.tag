include - PHP
=============

Inserts and runs another PHP file.

Syntax:
  include "file.php";

Members:
  include_once, require, require_once

Example:
<?php include "header.php"; ?>
