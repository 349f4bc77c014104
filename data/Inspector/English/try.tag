try - JavaScript
================

Catches errors raised by statements.

Syntax:
  try {
    statements
  } catch (error) {
    statements
  }

Members:
  catch, finally, throw

Example:
try {
  JSON.parse(text);
} catch (e) {
  alert(e.message);
}
