class - PHP
===========

Объявляет класс.

Синтаксис:
  class Name {
    properties and methods
  }

Члены:
  new, extends, public, private, protected, __construct()

Пример:
<?php class User { public $name; } $u = new User; ?>
