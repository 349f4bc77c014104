try - JavaScript
================

Перехватывает ошибки, возникшие при выполнении операторов.

Синтаксис:
  try {
    statements
  } catch (error) {
    statements
  }

Члены:
  catch, finally, throw

Пример:
try {
  JSON.parse(text);
} catch (e) {
  alert(e.message);
}
