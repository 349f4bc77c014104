<template> - HTML element
=========================

The template element is used to declare fragments of HTML that can be cloned and inserted in the
document by script.

Syntax:
  <template>...</template>

Attributes:
Only the global attributes (id, class, style, title, lang, on... events).

Example:
<template>Text</template>
