$_GET - PHP
===========

Variables passed to the script in the address and in the request.

Syntax:
  $_GET["name"]

Members:
  $_POST, $_REQUEST, $_COOKIE, $_SESSION, $_SERVER, $_FILES

Example:
<?php $page = isset($_GET["page"]) ? (int)$_GET["page"] : 1; ?>
