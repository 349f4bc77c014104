class - PHP
===========

Declares a class.

Syntax:
  class Name {
    properties and methods
  }

Members:
  new, extends, public, private, protected, __construct()

Example:
<?php class User { public $name; } $u = new User; ?>
